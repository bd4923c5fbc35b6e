import QtQuick
import QtTest
import Pelmo
import "members.js" as Members

// Every named member exists with its kind and its default, and the property
// and callback semantics hold when QML writes and calls them.
TestCase {
    name: "Members"

    function globalNamed(name) {
        return ({
            SettingsBridge: SettingsBridge, SetupWizardBridge: SetupWizardBridge,
            SystemTheme: SystemTheme, Theme: Theme, NavigationState: NavigationState,
            DialogFlags: DialogFlags, InteractionCounter: InteractionCounter,
            PopupAnchor: PopupAnchor, DropdownPopupState: DropdownPopupState,
            EntryAnimationState: EntryAnimationState, CommonTexts: CommonTexts,
            AvatarImageBridge: AvatarImageBridge, ClockBridge: ClockBridge,
            WindowChromeBridge: WindowChromeBridge, GameViewBridge: GameViewBridge,
            LaunchProgressBridge: LaunchProgressBridge,
            InstanceSettingsBridge: InstanceSettingsBridge,
            InstanceConfirmBridge: InstanceConfirmBridge,
            CreateInstanceBridge: CreateInstanceBridge, CreateInstancePopup: CreateInstancePopup,
            AccountAddBridge: AccountAddBridge,
            AccountViewBridge: AccountViewBridge,
            DeleteAccountConfirmBridge: DeleteAccountConfirmBridge,
            ContentOverlayBridge: ContentOverlayBridge, ContentSearchBridge: ContentSearchBridge,
            DeleteContentConfirmBridge: DeleteContentConfirmBridge,
            CommandPaletteBridge: CommandPaletteBridge, WorldMapBridge: WorldMapBridge,
            MultiplayerBridge: MultiplayerBridge, MusicPlayerBridge: MusicPlayerBridge,
            BackgroundBridge: BackgroundBridge, DataNotices: DataNotices
        })[name]
    }

    // The table names every global and every member of each, and no other.
    function test_the_table_lists_every_member_data() {
        return Introspect.globals().map(function (name) { return { tag: name, global: name } })
    }

    function test_the_table_lists_every_member(row) {
        var global = globalNamed(row.global)
        verify(global !== undefined, "no global " + row.global + " in globalNamed()")
        var listed = Members.table.map(Members.parse)
            .filter(function (entry) { return entry.global === row.global })
            .map(function (entry) { return entry.member })
        var members = Introspect.members(global)
        var unlisted = members.filter(function (m) { return listed.indexOf(m) < 0 })
        var unknown = listed.filter(function (m) { return members.indexOf(m) < 0 })
        verify(unlisted.length === 0, "members.js lacks " + row.global + " " + unlisted.join(", "))
        verify(unknown.length === 0, "members.js names no member " + row.global + " " + unknown.join(", "))
    }

    function test_kind_and_default_data() {
        return Members.table.map(function (line) {
            var row = Members.parse(line)
            row.tag = row.global + "." + row.member
            return row
        })
    }

    function test_kind_and_default(row) {
        var global = globalNamed(row.global)
        verify(global !== undefined, "no global " + row.global)
        compare(Introspect.kind(global, row.member), row.kind)
        if (row.value === "*") return
        var value = global[row.member]
        switch (row.kind) {
        case "string": compare(value, row.value === undefined ? "" : row.value); break
        case "bool": compare(value, row.value === "true"); break
        case "int":
        case "float": compare(value, row.value === undefined ? 0 : Number(row.value)); break
        case "colour": compare(Introspect.argb(value), row.value === undefined ? "#00000000" : row.value); break
        case "list": compare(value.length, row.value === undefined ? 0 : Number(row.value)); break
        case "model": compare(value.count, 0); break
        case "record": compare(typeof value, "object"); break
        case "image": break  // no image: nothing QML can compare
        case "callback": compare(typeof value, "function"); break
        }
    }

    SignalSpy { id: widthSpy; target: SettingsBridge; signalName: "widthChanged" }
    SignalSpy { id: xSpy; target: PopupAnchor; signalName: "xChanged" }

    function test_equal_text_notifies_once_and_nan_twice() {
        SettingsBridge.width = "1000"
        SettingsBridge.width = "10" + "00"
        compare(widthSpy.count, 1)
        SettingsBridge.width = "854"
        PopupAnchor.x = NaN
        PopupAnchor.x = NaN
        compare(xSpy.count, 2)
        PopupAnchor.x = 0
    }

    function test_callback_without_handler_returns_default() {
        compare(ClockBridge.now_ms(), 0)
        compare(ClockBridge.recent_input(), false)
        SettingsBridge.settings_changed()  // nothing registered: nothing happens
    }

    function test_bump_saturates() {
        InteractionCounter.clicks = 2147483646
        InteractionCounter.bump()
        compare(InteractionCounter.clicks, 2147483647)
        InteractionCounter.bump()
        compare(InteractionCounter.clicks, 2147483647)
        InteractionCounter.clicks = 0
    }

    function test_navigation() {
        NavigationState.navigate("launch")
        NavigationState.navigate("settings")
        compare(NavigationState.return_view, "game")
        compare(NavigationState.view_phase("settings"), "enter")
        compare(NavigationState.view_phase("launch"), "shown")
        compare(NavigationState.view_phase("setup"), "shown")
        NavigationState.go_back()
        compare(NavigationState.current_view, "game")
        NavigationState.go_back()
        compare(NavigationState.current_view, "game")
    }

    function test_set_removes_binding() {
        MultiplayerBridge.nat_type = 12
        compare(MultiplayerBridge.nat_type_text, "NAT12")
        MultiplayerBridge.nat_type_text = "fixed"
        MultiplayerBridge.nat_type = 3
        compare(MultiplayerBridge.nat_type_text, "fixed")
    }

    function test_session_view_follows_the_state_data() {
        return [{ tag: "waiting", state: "waiting", guest: false, view: "waiting" },
                { tag: "host-starting", state: "host-starting", guest: false, view: "hostScan" },
                { tag: "guest-ok", state: "guest-ok", guest: false, view: "guestReady" },
                { tag: "typing a code", state: "host-ok", guest: true, view: "guestCodeInput" }]
    }

    function test_session_view_follows_the_state(row) {
        MultiplayerBridge.session_state = row.state
        MultiplayerBridge.guest_code_input = row.guest
        compare(MultiplayerBridge.session_view, row.view)
        MultiplayerBridge.session_state = "waiting"
        MultiplayerBridge.guest_code_input = false
    }

    function test_wizard_steps() {
        compare(SetupWizardBridge.steps().length, 7)
        SetupWizardBridge.storage_configured = true
        compare(SetupWizardBridge.steps().slice(0, 2), ["language", "palette"])
        compare(SetupWizardBridge.steps().length, 6)
        SetupWizardBridge.storage_configured = false
    }
}
