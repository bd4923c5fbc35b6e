"""The fault drills of scripts/fault-drill: the lab, the desktop and the fakes
they run on, and the drills by area under drills/."""
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent.parent  # the repository
