"""The drills, one module per area of the player's bad day."""
