.pragma library

// Space or Enter on a control that holds the keys presses it as a click does
// (`rules` is WidgetRules, which tells those keys); a key held down presses
// it once. A key the control's own handler took is left alone.
function press(event, rules, act) {
    if (event.accepted || !rules.activates(event.key, event.modifiers))
        return;
    event.accepted = true;
    if (!event.isAutoRepeat)
        act();
}
