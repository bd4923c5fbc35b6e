<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutFooter</name>
    <message>
        <source>Pelmo Launcher is not an official Minecraft product and is not approved or associated with Mojang Studios. &quot;Minecraft&quot; is a trademark of Mojang AB. Any use of the Minecraft brand in this project complies with the Mojang Studios </source>
        <translation>Pelmo Launcher ist kein offizielles Minecraft-Produkt und weder von Mojang Studios genehmigt noch mit Mojang Studios verbunden. „Minecraft“ ist eine Marke von Mojang AB. Jede Verwendung der Marke Minecraft in diesem Projekt entspricht den </translation>
    </message>
    <message>
        <source>Brand and Asset Guidelines</source>
        <translation>Marken- und Asset-Richtlinien</translation>
    </message>
    <message>
        <source>.</source>
        <translation> von Mojang Studios.</translation>
    </message>
    <message>
        <source>Copyright © the Pelmo Launcher developers</source>
        <translation>Copyright © die Entwickler von Pelmo Launcher</translation>
    </message>
</context>
<context>
    <name>AccountAdd</name>
    <message>
        <source>Pelmo Launcher did not receive a valid sign-in. Close this tab and try again.</source>
        <translation>Pelmo Launcher hat keine gültige Anmeldung erhalten. Schließe diesen Tab und versuche es erneut.</translation>
    </message>
    <message>
        <source>Sign-in failed</source>
        <translation>Anmeldung fehlgeschlagen</translation>
    </message>
    <message>
        <source>You can close this tab and go back to Pelmo Launcher.</source>
        <translation>Du kannst diesen Tab schließen und zu Pelmo Launcher zurückkehren.</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Angemeldet</translation>
    </message>
    <message>
        <source>Finish signing in in your browser — this page will change when it is done.</source>
        <translation>Schließe die Anmeldung in deinem Browser ab – diese Seite ändert sich, sobald sie fertig ist.</translation>
    </message>
    <message>
        <source>Waiting for the sign-in</source>
        <translation>Warte auf die Anmeldung</translation>
    </message>
    <message>
        <source>This account has no game profile</source>
        <translation>Dieses Konto hat kein Spielprofil</translation>
    </message>
</context>
<context>
    <name>AccountAddDialog</name>
    <message>
        <source>Microsoft sign-in is not set up in this build (no application id)</source>
        <translation>Die Microsoft-Anmeldung ist in diesem Build nicht eingerichtet (keine Anwendungs-ID)</translation>
    </message>
</context>
<context>
    <name>AccountButton</name>
    <message>
        <source>Switch account</source>
        <translation>Konto wechseln</translation>
    </message>
</context>
<context>
    <name>AccountDetailsPanel</name>
    <message>
        <source>Delete account</source>
        <translation>Konto löschen</translation>
    </message>
    <message>
        <source>Delete from Pelmo Launcher</source>
        <translation>Aus Pelmo Launcher löschen</translation>
    </message>
</context>
<context>
    <name>AccountHeaderBand</name>
    <message>
        <source>Microsoft (auth service)</source>
        <translation>Microsoft (Authentifizierungsdienst)</translation>
    </message>
    <message>
        <source>%1 (third-party Yggdrasil)</source>
        <translation>%1 (Drittanbieter-Yggdrasil)</translation>
    </message>
    <message>
        <source>No auth service (offline account)</source>
        <translation>Kein Authentifizierungsdienst (Offline-Konto)</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Switch account</source>
        <translation>Konto wechseln</translation>
    </message>
</context>
<context>
    <name>AccountNotices</name>
    <message>
        <source>The stored accounts in %1 could not be read (%2). The file was kept as %3.</source>
        <translation>Die gespeicherten Konten in %1 konnten nicht gelesen werden (%2). Die Datei wurde als %3 aufbewahrt.</translation>
    </message>
    <message>
        <source>The stored accounts in %1 could not be read (%2) and could not be moved aside (%3).</source>
        <translation>Die gespeicherten Konten in %1 konnten nicht gelesen werden (%2), und die Datei konnte nicht beiseitegelegt werden (%3).</translation>
    </message>
    <message>
        <source>The stored accounts in %1 could not be read (%2). The file is a link and stays as it is; no account is saved there until it can be read.</source>
        <translation>Die gespeicherten Konten in %1 konnten nicht gelesen werden (%2). Die Datei ist eine Verknüpfung und bleibt, wie sie ist; dort wird kein Konto gespeichert, bis sie wieder gelesen werden kann.</translation>
    </message>
    <message>
        <source>The stored accounts in %1 could not be read (%2). The folder is a link that cannot be reached, such as a drive that is not plugged in; it stays as it is and no account is saved there until it can be reached.</source>
        <translation>Die gespeicherten Konten in %1 konnten nicht gelesen werden (%2). Der Ordner ist eine Verknüpfung, die nicht erreichbar ist, etwa ein nicht angeschlossenes Laufwerk; er bleibt, wie er ist, und dort wird kein Konto gespeichert, bis er wieder erreichbar ist.</translation>
    </message>
</context>
<context>
    <name>AccountSwitcherPopup</name>
    <message>
        <source>Add account</source>
        <translation>Konto hinzufügen</translation>
    </message>
</context>
<context>
    <name>AccountView</name>
    <message>
        <source>Account details</source>
        <translation>Kontodetails</translation>
    </message>
    <message>
        <source>The account %1 could not be deleted: %2</source>
        <translation>Das Konto „%1“ konnte nicht gelöscht werden: %2</translation>
    </message>
</context>
<context>
    <name>ActionBarContent</name>
    <message>
        <source>Add account</source>
        <translation>Konto hinzufügen</translation>
    </message>
    <message>
        <source>Browse content</source>
        <translation>Inhalte durchsuchen</translation>
    </message>
    <message>
        <source>New instance</source>
        <translation>Neue Instanz</translation>
    </message>
</context>
<context>
    <name>ActivityBand</name>
    <message>
        <source>Less</source>
        <translation>Weniger</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message numerus="yes">
        <source>Launched this account %n times in the past year</source>
        <translation>
            <numerusform>Dieses Konto wurde im letzten Jahr %n Mal gestartet</numerusform>
            <numerusform>Dieses Konto wurde im letzten Jahr %n Mal gestartet</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AddAccountDialog</name>
    <message>
        <source>Sign in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Microsoft</source>
        <translation>Microsoft</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Extern</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
</context>
<context>
    <name>AnotherCopyWindow</name>
    <message>
        <source>Another copy of Pelmo Launcher is running on the data folder %1. Close it before you start the launcher again.</source>
        <translation>Eine andere Kopie von Pelmo Launcher läuft bereits mit dem Datenordner %1. Schließe sie, bevor du den Launcher erneut startest.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>BrokenInstance</name>
    <message>
        <source>“%1” cannot be launched or set up: its instance.toml does not load. %2 Open its folder to mend the file, or delete the instance.</source>
        <translation>„%1“ kann weder gestartet noch eingerichtet werden: Die Datei instance.toml lässt sich nicht laden. %2 Öffne den Ordner, um die Datei zu reparieren, oder lösche die Instanz.</translation>
    </message>
</context>
<context>
    <name>BrowserSignInPanel</name>
    <message>
        <source>Clicking &quot;Log in&quot; opens your browser to sign in. You can also </source>
        <translation>Ein Klick auf „Anmelden“ öffnet deinen Browser zur Anmeldung. Du kannst auch </translation>
    </message>
    <message>
        <source>copy the link</source>
        <translation>den Link kopieren</translation>
    </message>
    <message>
        <source> and paste it into the browser. To finish signing in on another device, </source>
        <translation> und ihn in den Browser einfügen. Um die Anmeldung auf einem anderen Gerät abzuschließen, </translation>
    </message>
    <message>
        <source>use a device code</source>
        <translation>verwende einen Gerätecode</translation>
    </message>
    <message>
        <source> instead.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Login link:</source>
        <translation>Anmeldelink:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Anmelden</translation>
    </message>
</context>
<context>
    <name>CancelLaunchButton</name>
    <message>
        <source>Cancel launch</source>
        <translation>Start abbrechen</translation>
    </message>
</context>
<context>
    <name>CapeSection</name>
    <message>
        <source>Select cape</source>
        <translation>Umhang auswählen</translation>
    </message>
    <message>
        <source>The cape could not be changed: %1</source>
        <translation>Der Umhang konnte nicht geändert werden: %1</translation>
    </message>
</context>
<context>
    <name>CapeTile</name>
    <message>
        <source>No cape</source>
        <translation>Kein Umhang</translation>
    </message>
</context>
<context>
    <name>CommandPalette</name>
    <message>
        <source>Launch instance</source>
        <translation>Instanz starten</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Befehle</translation>
    </message>
    <message>
        <source>Search on CurseForge</source>
        <translation>Auf CurseForge suchen</translation>
    </message>
    <message>
        <source>Search on Modrinth</source>
        <translation>Auf Modrinth suchen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Switch to</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Launch</source>
        <comment>start the game</comment>
        <translation>Starten</translation>
    </message>
</context>
<context>
    <name>CommonTexts</name>
    <message>
        <source>[Disabled] </source>
        <translation>[Deaktiviert] </translation>
    </message>
</context>
<context>
    <name>ConnectionProblemPanel</name>
    <message>
        <source>Connection problem (%1): %2</source>
        <translation>Verbindungsproblem (%1): %2</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>Something went wrong with the connection. Please start over.</source>
        <translation>Bei der Verbindung ist ein Problem aufgetreten. Bitte starte neu.</translation>
    </message>
</context>
<context>
    <name>ContentBrowsePage</name>
    <message>
        <source>No results match the current filter</source>
        <translation>Keine Ergebnisse entsprechen dem aktuellen Filter</translation>
    </message>
    <message>
        <source>Try adjusting keywords or filters and search again</source>
        <translation>Passe Suchbegriffe oder Filter an und suche erneut</translation>
    </message>
</context>
<context>
    <name>ContentDetailsPage</name>
    <message>
        <source>Mod info</source>
        <translation>Mod-Infos</translation>
    </message>
    <message>
        <source>Resource pack info</source>
        <translation>Ressourcenpaket-Infos</translation>
    </message>
    <message>
        <source>Modpack info</source>
        <translation>Modpack-Infos</translation>
    </message>
</context>
<context>
    <name>ContentDetailsPanel</name>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Download</source>
        <comment>download the project</comment>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>The modpack was saved to %1</source>
        <translation>Das Modpack wurde gespeichert unter %1</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Im Ordner zeigen</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
</context>
<context>
    <name>ContentFilterBar</name>
    <message>
        <source>Previous versions</source>
        <translation>Vorherige Versionen</translation>
    </message>
    <message>
        <source>Next versions</source>
        <translation>Nächste Versionen</translation>
    </message>
</context>
<context>
    <name>ContentItemRow</name>
    <message>
        <source>Play %1</source>
        <comment>start the game in this world</comment>
        <translation>%1 spielen</translation>
    </message>
    <message>
        <source>%1 in favorites</source>
        <translation>%1 in Favoriten</translation>
    </message>
    <message>
        <source>Show %1 in folder</source>
        <translation>%1 im Ordner zeigen</translation>
    </message>
    <message>
        <source>Open web page of %1</source>
        <translation>Webseite von %1 öffnen</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
</context>
<context>
    <name>ContentLabels</name>
    <message>
        <source>Loader</source>
        <translation>Loader</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Search mods...</source>
        <translation>Mods suchen...</translation>
    </message>
    <message>
        <source>Search resource packs...</source>
        <translation>Ressourcenpakete suchen...</translation>
    </message>
    <message>
        <source>Search modpacks...</source>
        <translation>Modpacks suchen...</translation>
    </message>
    <message>
        <source>Adventure &amp; RPG</source>
        <comment>mods category</comment>
        <translation>Abenteuer &amp; RPG</translation>
    </message>
    <message>
        <source>Adventure &amp; RPG</source>
        <comment>modpack category</comment>
        <translation>Abenteuer &amp; RPG</translation>
    </message>
    <message>
        <source>Lightweight</source>
        <comment>CurseForge modpack category</comment>
        <translation>Leichtgewichtig</translation>
    </message>
    <message>
        <source>Lightweight</source>
        <comment>Modrinth modpack category</comment>
        <translation>Leichtgewichtig</translation>
    </message>
    <message>
        <source>Vanilla Plus</source>
        <comment>resource pack category</comment>
        <translation>Vanilla Plus</translation>
    </message>
    <message>
        <source>Vanilla Plus</source>
        <comment>modpack category</comment>
        <translation>Vanilla Plus</translation>
    </message>
    <message>
        <source>Kitchen Sink</source>
        <translation>Kitchen Sink</translation>
    </message>
    <message>
        <source>FTB Modpacks</source>
        <translation>FTB-Modpacks</translation>
    </message>
    <message>
        <source>Utility &amp; QoL</source>
        <translation>Hilfsfunktionen &amp; Komfort</translation>
    </message>
    <message>
        <source>Faithful</source>
        <translation>Faithful</translation>
    </message>
    <message>
        <source>16x</source>
        <translation>16x</translation>
    </message>
    <message>
        <source>32x</source>
        <translation>32x</translation>
    </message>
    <message>
        <source>64x</source>
        <translation>64x</translation>
    </message>
    <message>
        <source>128x</source>
        <translation>128x</translation>
    </message>
    <message>
        <source>256x</source>
        <translation>256x</translation>
    </message>
    <message>
        <source>RPG</source>
        <translation>RPG</translation>
    </message>
    <message>
        <source>Armor, Tools &amp; Weapons</source>
        <translation>Rüstung, Werkzeuge &amp; Waffen</translation>
    </message>
    <message>
        <source>Bug Fixes</source>
        <translation>Fehlerbehebungen</translation>
    </message>
    <message>
        <source>Cosmetic</source>
        <translation>Kosmetik</translation>
    </message>
    <message>
        <source>Library &amp; API</source>
        <translation>Bibliothek &amp; API</translation>
    </message>
    <message>
        <source>Magic</source>
        <translation>Magie</translation>
    </message>
    <message>
        <source>Maps &amp; Info</source>
        <translation>Karten &amp; Infos</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Nahrung</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>Redstone</source>
        <translation>Redstone</translation>
    </message>
    <message>
        <source>Server Utility</source>
        <translation>Server-Werkzeuge</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Lagerung</translation>
    </message>
    <message>
        <source>Technology</source>
        <translation>Technik</translation>
    </message>
    <message>
        <source>World Generation</source>
        <translation>Weltgenerierung</translation>
    </message>
    <message>
        <source>Adventure</source>
        <translation>Abenteuer</translation>
    </message>
    <message>
        <source>Cursed</source>
        <translation>Verflucht</translation>
    </message>
    <message>
        <source>Decoration</source>
        <translation>Dekoration</translation>
    </message>
    <message>
        <source>Economy</source>
        <translation>Wirtschaft</translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation>Ausrüstung</translation>
    </message>
    <message>
        <source>Game Mechanics</source>
        <translation>Spielmechanik</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliothek</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Verwaltung</translation>
    </message>
    <message>
        <source>Minigame</source>
        <translation>Minispiel</translation>
    </message>
    <message>
        <source>Mobs</source>
        <translation>Kreaturen</translation>
    </message>
    <message>
        <source>Optimization</source>
        <translation>Optimierung</translation>
    </message>
    <message>
        <source>Social</source>
        <translation>Soziales</translation>
    </message>
    <message>
        <source>Transportation</source>
        <translation>Transport</translation>
    </message>
    <message>
        <source>Utility</source>
        <translation>Hilfsmittel</translation>
    </message>
    <message>
        <source>Animated</source>
        <translation>Animiert</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Blöcke</translation>
    </message>
    <message>
        <source>Crafted</source>
        <translation>Handgemacht</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Umgebung</translation>
    </message>
    <message>
        <source>Gameplay</source>
        <translation>Gameplay</translation>
    </message>
    <message>
        <source>GUI</source>
        <translation>GUI</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Gegenstände</translation>
    </message>
    <message>
        <source>Mod Support</source>
        <translation>Mod-Unterstützung</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>Modern</translation>
    </message>
    <message>
        <source>Photorealistic</source>
        <translation>Fotorealistisch</translation>
    </message>
    <message>
        <source>Semi-Realistic</source>
        <translation>Halbrealistisch</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Schlicht</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>Themed</source>
        <translation>Thematisch</translation>
    </message>
    <message>
        <source>Traditional</source>
        <translation>Traditionell</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Wetter</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message>
        <source>Cartoon</source>
        <translation>Cartoon</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Medieval</source>
        <translation>Mittelalterlich</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>Pixel Art</source>
        <translation>Pixel-Art</translation>
    </message>
    <message>
        <source>Combat PvP</source>
        <translation>Kampf-PvP</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
    <message>
        <source>Exploration</source>
        <translation>Erkundung</translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation>Extragroß</translation>
    </message>
    <message>
        <source>Hardcore</source>
        <translation>Hardcore</translation>
    </message>
    <message>
        <source>Horror</source>
        <translation>Horror</translation>
    </message>
    <message>
        <source>Map-Based</source>
        <translation>Kartenbasiert</translation>
    </message>
    <message>
        <source>Multiplayer</source>
        <translation>Mehrspieler</translation>
    </message>
    <message>
        <source>Quests</source>
        <translation>Quests</translation>
    </message>
    <message>
        <source>Sci-Fi</source>
        <translation>Sci-Fi</translation>
    </message>
    <message>
        <source>Skyblock</source>
        <translation>Skyblock</translation>
    </message>
    <message>
        <source>Challenging</source>
        <translation>Anspruchsvoll</translation>
    </message>
    <message>
        <source>Combat</source>
        <translation>Kampf</translation>
    </message>
</context>
<context>
    <name>ContentPager</name>
    <message>
        <source>Previous page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
</context>
<context>
    <name>ContentSearchPane</name>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
</context>
<context>
    <name>ContentSourceIcon</name>
    <message>
        <source>Installed</source>
        <translation>Installiert</translation>
    </message>
</context>
<context>
    <name>CopyableText</name>
    <message>
        <source>Copied!</source>
        <translation>Kopiert!</translation>
    </message>
</context>
<context>
    <name>CreateInstance</name>
    <message>
        <source>Unnamed instance</source>
        <translation>Unbenannte Instanz</translation>
    </message>
</context>
<context>
    <name>CreateInstanceDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Select a Minecraft version first</source>
        <translation>Wähle zuerst eine Minecraft-Version</translation>
    </message>
    <message>
        <source>Click to select a mod loader version</source>
        <translation>Klicke, um eine Mod-Loader-Version zu wählen</translation>
    </message>
    <message>
        <source>Selected %1</source>
        <translation>%1 ausgewählt</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Set background image</source>
        <translation>Hintergrundbild festlegen</translation>
    </message>
    <message>
        <source>Remove image</source>
        <translation>Bild entfernen</translation>
    </message>
    <message>
        <source>Use instance background as launcher background</source>
        <translation>Auch als Launcher-Hintergrund verwenden</translation>
    </message>
    <message>
        <source>Version settings</source>
        <translation>Versionseinstellungen</translation>
    </message>
    <message>
        <source>Mod loader</source>
        <translation>Mod-Loader</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>Loader version</source>
        <translation>Loader-Version</translation>
    </message>
    <message>
        <source>Creating...</source>
        <translation>Wird erstellt...</translation>
    </message>
    <message>
        <source>Create instance</source>
        <translation>Instanz erstellen</translation>
    </message>
    <message>
        <source>Could not create the instance: %1</source>
        <translation>Die Instanz konnte nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>CreateInstanceHost</name>
    <message>
        <source>Select Minecraft version</source>
        <translation>Minecraft-Version wählen</translation>
    </message>
    <message>
        <source>Select mod loader</source>
        <translation>Mod-Loader wählen</translation>
    </message>
    <message>
        <source>Create new instance</source>
        <translation>Neue Instanz erstellen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>DataFolderLock</name>
    <message>
        <source>Two copies of Pelmo Launcher are no longer prevented from using the data folder %1 at once: its lock file %2 cannot be used (%3), nor its stand-in %4 (%5).</source>
        <translation>Es wird nicht mehr verhindert, dass zwei Kopien von Pelmo Launcher gleichzeitig den Datenordner %1 verwenden: Seine Sperrdatei %2 kann nicht verwendet werden (%3), ebenso wenig ihr Ersatz %4 (%5).</translation>
    </message>
</context>
<context>
    <name>DataNotice</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DeleteInstanceDialog</name>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message>
        <source>Confirm reset</source>
        <translation>Zurücksetzen bestätigen</translation>
    </message>
</context>
<context>
    <name>DesktopPrograms</name>
    <message>
        <source>Nothing could be opened: %1 is not installed.</source>
        <translation>Nichts konnte geöffnet werden: %1 ist nicht installiert.</translation>
    </message>
    <message>
        <source>Nothing could be opened: %1 reported an error.</source>
        <translation>Nichts konnte geöffnet werden: %1 hat einen Fehler gemeldet.</translation>
    </message>
</context>
<context>
    <name>DeviceCodePanel</name>
    <message>
        <source>%1 min %2 sec</source>
        <translation>%1 Min. %2 Sek.</translation>
    </message>
    <message>
        <source>Open a web page on any device — </source>
        <translation>Öffne die Seite auf einem beliebigen Gerät – </translation>
    </message>
    <message>
        <source>, enter the device code below and sign in. It expires in %1.</source>
        <translation>, gib den unten stehenden Gerätecode ein und melde dich an. Er läuft in %1 ab.</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>Hier klicken</translation>
    </message>
    <message>
        <source> to sign in with your browser instead.</source>
        <translation>, um dich stattdessen im Browser anzumelden.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <comment>time left</comment>
        <translation>%1 Sek.</translation>
    </message>
</context>
<context>
    <name>DialogLayer</name>
    <message>
        <source>To launch the game, you must have added at least one account</source>
        <translation>Um das Spiel zu starten, musst du mindestens ein Konto hinzugefügt haben</translation>
    </message>
    <message>
        <source>To launch the game, you must have added at least one Microsoft account</source>
        <translation>Um das Spiel zu starten, musst du mindestens ein Microsoft-Konto hinzugefügt haben</translation>
    </message>
    <message>
        <source>Failed to refresh the account. Check your network connection and try again, or log in to the account again</source>
        <translation>Das Konto konnte nicht aktualisiert werden. Prüfe deine Netzwerkverbindung und versuche es erneut oder melde dich noch einmal bei dem Konto an</translation>
    </message>
    <message>
        <source>Could not find a suitable Java runtime</source>
        <translation>Keine passende Java-Laufzeitumgebung gefunden</translation>
    </message>
    <message>
        <source>You can set one manually in the instance settings</source>
        <translation>Du kannst in den Instanzeinstellungen manuell eine festlegen</translation>
    </message>
    <message>
        <source>是否确认删除存档「%1」？</source>
        <translation>Die Welt „%1“ wirklich löschen?</translation>
    </message>
    <message>
        <source>存档文件夹将永久删除，这是最后的反悔机会</source>
        <translation>Der Weltordner wird endgültig gelöscht – das ist deine letzte Chance, es dir anders zu überlegen</translation>
    </message>
    <message>
        <source>稍等一下...</source>
        <translation>Moment mal...</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message>
        <source>Delete the account「%1」?</source>
        <translation>Das Konto „%1“ löschen?</translation>
    </message>
    <message>
        <source>The locally stored credentials will be removed. The account itself is not affected</source>
        <translation>Die lokal gespeicherten Anmeldedaten werden entfernt. Das Konto selbst bleibt unberührt</translation>
    </message>
    <message>
        <source>Wait a moment…</source>
        <translation>Moment mal…</translation>
    </message>
    <message>
        <source>Confirm delete</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message>
        <source>正在进行的任务将被中止，你确定要退出吗？</source>
        <translation>Laufende Aufgaben werden abgebrochen. Willst du wirklich beenden?</translation>
    </message>
    <message>
        <source>最后的反悔机会</source>
        <translation>Deine letzte Chance, es dir anders zu überlegen</translation>
    </message>
    <message>
        <source>让我出去！</source>
        <translation>Lass mich raus!</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Neustart erforderlich</translation>
    </message>
    <message>
        <source>The launcher must restart before the new storage location is used.</source>
        <translation>Der Launcher muss neu starten, bevor der neue Speicherort verwendet wird.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Jetzt neu starten</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>„%1“ löschen?</translation>
    </message>
    <message>
        <source>The file will be deleted permanently — this is your last chance to change your mind</source>
        <translation>Die Datei wird endgültig gelöscht – das ist deine letzte Chance, es dir anders zu überlegen</translation>
    </message>
    <message>
        <source>Could not delete: %1</source>
        <translation>Löschen fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>The launcher must restart before the new storage location %1 is used.</source>
        <translation>Der Launcher muss neu starten, bevor der neue Speicherort %1 verwendet wird.</translation>
    </message>
</context>
<context>
    <name>DownloadDescriptionPage</name>
    <message>
        <source>Download the Pelmo Ravlet extension</source>
        <translation>Pelmo-Ravlet-Erweiterung herunterladen</translation>
    </message>
    <message>
        <source>The Pelmo Ravlet extension is built on EasyTier and implements the Scaffolding protocol, so it can play together with many other launchers, HMCL included.</source>
        <translation>Die Pelmo-Ravlet-Erweiterung basiert auf EasyTier und implementiert das Scaffolding-Protokoll, sodass sie mit vielen anderen Launchern zusammenspielt, darunter HMCL.</translation>
    </message>
    <message>
        <source>Pelmo Ravlet only uses P2P connections. Once the room is up, its members connect to each other directly; no third-party server relays your traffic. How well it works depends on the network conditions of everyone taking part.</source>
        <translation>Pelmo Ravlet nutzt ausschließlich P2P-Verbindungen. Sobald die Gruppe steht, verbinden sich ihre Mitglieder direkt miteinander; kein Server eines Drittanbieters leitet deinen Datenverkehr weiter. Wie gut es funktioniert, hängt von den Netzwerkbedingungen aller Beteiligten ab.</translation>
    </message>
    <message>
        <source>Please note that you must strictly obey all laws and regulations of your country and region throughout the whole multiplayer session.</source>
        <translation>Bitte beachte, dass du während der gesamten Mehrspielersitzung alle Gesetze und Vorschriften deines Landes und deiner Region strikt einhalten musst.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Start download</source>
        <translation>Download starten</translation>
    </message>
    <message>
        <source>Rooms are not available in this build</source>
        <translation>Gruppen sind in diesem Build nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>DownloadProgressPage</name>
    <message>
        <source>Stop download</source>
        <translation>Download stoppen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Could not reach the server.</source>
        <translation>Der Server ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>The server answered with an error.</source>
        <translation>Der Server hat mit einem Fehler geantwortet.</translation>
    </message>
    <message>
        <source>The server&apos;s reply could not be read.</source>
        <translation>Die Antwort des Servers konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>A download failed.</source>
        <translation>Ein Download ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Another installation or launch is still running.</source>
        <translation>Eine andere Installation oder ein anderer Start läuft noch.</translation>
    </message>
    <message>
        <source>A file could not be read or written.</source>
        <translation>Eine Datei konnte nicht gelesen oder geschrieben werden.</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>Der Datenträger ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>No suitable Java runtime was found.</source>
        <translation>Es wurde keine passende Java-Laufzeitumgebung gefunden.</translation>
    </message>
    <message>
        <source>The mod loader could not be installed.</source>
        <translation>Der Mod-Loader konnte nicht installiert werden.</translation>
    </message>
    <message>
        <source>The instance&apos;s files are damaged or incomplete.</source>
        <translation>Die Dateien der Instanz sind beschädigt oder unvollständig.</translation>
    </message>
    <message>
        <source>The instance no longer exists.</source>
        <translation>Die Instanz existiert nicht mehr.</translation>
    </message>
    <message>
        <source>The account&apos;s sign-in could not be renewed.</source>
        <translation>Die Anmeldung des Kontos konnte nicht erneuert werden.</translation>
    </message>
    <message>
        <source>The launch was cancelled.</source>
        <translation>Der Start wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The world map could not be drawn.</source>
        <translation>Die Weltkarte konnte nicht gezeichnet werden.</translation>
    </message>
    <message>
        <source>Something went wrong.</source>
        <translation>Etwas ist schiefgelaufen.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The sign-in was declined.</source>
        <translation>Die Anmeldung wurde abgelehnt.</translation>
    </message>
    <message>
        <source>The sign-in code has expired or is not valid. Try again.</source>
        <translation>Der Anmeldecode ist abgelaufen oder ungültig. Versuche es erneut.</translation>
    </message>
    <message>
        <source>This profile is no longer available.</source>
        <translation>Dieses Profil ist nicht mehr verfügbar.</translation>
    </message>
    <message>
        <source>No version of this project suits the instance.</source>
        <translation>Keine Version dieses Projekts passt zur Instanz.</translation>
    </message>
    <message>
        <source>This file could not be read.</source>
        <translation>Diese Datei konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The stored accounts file could not be read or written.</source>
        <translation>Die Datei der gespeicherten Konten konnte nicht gelesen oder geschrieben werden.</translation>
    </message>
    <message>
        <source>A web address is not valid.</source>
        <translation>Eine Webadresse ist ungültig.</translation>
    </message>
    <message>
        <source>The request was cancelled.</source>
        <translation>Die Anfrage wurde abgebrochen.</translation>
    </message>
    <message>
        <source>This project could not be found.</source>
        <translation>Dieses Projekt wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>An archive could not be unpacked.</source>
        <translation>Ein Archiv konnte nicht entpackt werden.</translation>
    </message>
    <message>
        <source>This game version is not in the version list.</source>
        <translation>Diese Spielversion steht nicht in der Versionsliste.</translation>
    </message>
    <message>
        <source>The game could not be installed.</source>
        <translation>Das Spiel konnte nicht installiert werden.</translation>
    </message>
    <message>
        <source>The installation stopped before it finished.</source>
        <translation>Die Installation wurde vor ihrem Ende unterbrochen.</translation>
    </message>
    <message>
        <source>The game could not be started.</source>
        <translation>Das Spiel konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The launch stopped before it finished.</source>
        <translation>Der Start wurde vor seinem Ende unterbrochen.</translation>
    </message>
    <message>
        <source>Another sign-in is still running.</source>
        <translation>Eine andere Anmeldung läuft noch.</translation>
    </message>
    <message>
        <source>The sign-in stopped before it finished.</source>
        <translation>Die Anmeldung wurde vor ihrem Ende unterbrochen.</translation>
    </message>
    <message>
        <source>This account no longer exists.</source>
        <translation>Dieses Konto existiert nicht mehr.</translation>
    </message>
    <message>
        <source>The Pelmo Ravlet extension could not be loaded.</source>
        <translation>Die Pelmo-Ravlet-Erweiterung konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>The Pelmo Ravlet extension reported an error.</source>
        <translation>Die Pelmo-Ravlet-Erweiterung hat einen Fehler gemeldet.</translation>
    </message>
    <message>
        <source>The server stopped answering.</source>
        <translation>Der Server antwortet nicht mehr.</translation>
    </message>
    <message>
        <source>The server took too long to answer.</source>
        <translation>Der Server hat zu lange für die Antwort gebraucht.</translation>
    </message>
    <message>
        <source>The connection to the server was cut.</source>
        <translation>Die Verbindung zum Server wurde unterbrochen.</translation>
    </message>
</context>
<context>
    <name>FailureNotice</name>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
</context>
<context>
    <name>GameView</name>
    <message>
        <source>Unreadable</source>
        <translation>Nicht lesbar</translation>
    </message>
    <message>
        <source>Instance settings</source>
        <translation>Instanzeinstellungen</translation>
    </message>
    <message>
        <source>Saves</source>
        <translation>Welten</translation>
    </message>
    <message>
        <source>Mods</source>
        <translation>Mods</translation>
    </message>
    <message>
        <source>Resource Packs</source>
        <translation>Ressourcenpakete</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Screenshots</translation>
    </message>
    <message>
        <source>Modpacks</source>
        <translation>Modpacks</translation>
    </message>
    <message>
        <source>Mod info</source>
        <translation>Mod-Infos</translation>
    </message>
    <message>
        <source>Resource pack info</source>
        <translation>Ressourcenpaket-Infos</translation>
    </message>
    <message>
        <source>Modpack info</source>
        <translation>Modpack-Infos</translation>
    </message>
    <message>
        <source>Account details</source>
        <translation>Kontodetails</translation>
    </message>
</context>
<context>
    <name>GlobeButton</name>
    <message>
        <source>Multiplayer</source>
        <translation>Mehrspieler</translation>
    </message>
</context>
<context>
    <name>GuestRoomPage</name>
    <message>
        <source>Leave group</source>
        <translation>Gruppe verlassen</translation>
    </message>
</context>
<context>
    <name>HostBadge</name>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
</context>
<context>
    <name>HostRoomPage</name>
    <message>
        <source>Invite code (click to copy)</source>
        <translation>Einladungscode (zum Kopieren klicken)</translation>
    </message>
    <message>
        <source>Close connection</source>
        <translation>Verbindung schließen</translation>
    </message>
    <message>
        <source>Send the invite code below to your friends and remind them to enter it in the launcher to join the group.</source>
        <translation>Schicke deinen Freunden den Einladungscode unten und erinnere sie daran, ihn im Launcher einzugeben, um der Gruppe beizutreten.</translation>
    </message>
</context>
<context>
    <name>InstalledVersionLabel</name>
    <message>
        <source>Installed: %1</source>
        <translation>Installiert: %1</translation>
    </message>
</context>
<context>
    <name>InstanceCard</name>
    <message>
        <source>Last played: </source>
        <translation>Zuletzt gespielt: </translation>
    </message>
</context>
<context>
    <name>InstanceGroupHeader</name>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>All instances</source>
        <translation>Alle Instanzen</translation>
    </message>
</context>
<context>
    <name>InstanceHeader</name>
    <message>
        <source>Repair game and launch</source>
        <translation>Spiel reparieren und starten</translation>
    </message>
    <message>
        <source>no instance selected!</source>
        <translation>keine Instanz ausgewählt!</translation>
    </message>
    <message>
        <source>Minecraft version</source>
        <translation>Minecraft-Version</translation>
    </message>
    <message>
        <source>version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Last played date</source>
        <translation>Zuletzt gespielt</translation>
    </message>
    <message>
        <source>Play time</source>
        <translation>Spielzeit</translation>
    </message>
    <message>
        <source>Saves</source>
        <translation>Welten</translation>
    </message>
    <message>
        <source>Mods</source>
        <translation>Mods</translation>
    </message>
    <message>
        <source>Resource packs</source>
        <translation>Ressourcenpakete</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Screenshots</translation>
    </message>
    <message>
        <source>Launch</source>
        <comment>start the game</comment>
        <translation>Starten</translation>
    </message>
    <message>
        <source>More launch options</source>
        <translation>Weitere Startoptionen</translation>
    </message>
    <message>
        <source>Open instance folder</source>
        <translation>Instanzordner öffnen</translation>
    </message>
    <message>
        <source>Delete instance</source>
        <translation>Instanz löschen</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Instance settings</source>
        <translation>Instanzeinstellungen</translation>
    </message>
</context>
<context>
    <name>InstanceListEmptyState</name>
    <message>
        <source>No matching instances</source>
        <translation>Keine passenden Instanzen</translation>
    </message>
    <message>
        <source>Consider creating a new instance</source>
        <translation>Erstelle gegebenenfalls eine neue Instanz</translation>
    </message>
</context>
<context>
    <name>InstanceListToolbar</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Play time</source>
        <translation>Spielzeit</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>Zuletzt gespielt</translation>
    </message>
    <message>
        <source>Ungrouped</source>
        <translation>Nicht gruppiert</translation>
    </message>
    <message>
        <source>Mod loader</source>
        <translation>Mod-Loader</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Suchen...</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppieren</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
</context>
<context>
    <name>InstanceRemoval</name>
    <message>
        <source>The instance is removed for good; it does not go to the trash.</source>
        <translation>Die Instanz wird endgültig entfernt; sie kommt nicht in den Papierkorb.</translation>
    </message>
    <message>
        <source>The game data goes to the trash, from where it can be restored.</source>
        <translation>Die Spieldaten kommen in den Papierkorb und lassen sich von dort wiederherstellen.</translation>
    </message>
    <message>
        <source>There is no trash for this folder: the game data is removed for good.</source>
        <translation>Für diesen Ordner gibt es keinen Papierkorb: Die Spieldaten werden endgültig entfernt.</translation>
    </message>
    <message>
        <source>The launcher stopped before this instance was reset completely; part of its game data is left. Confirm to finish the reset.</source>
        <translation>Der Launcher wurde beendet, bevor diese Instanz vollständig zurückgesetzt war; ein Teil ihrer Spieldaten ist noch da. Bestätige, um das Zurücksetzen abzuschließen.</translation>
    </message>
    <message>
        <source>The launcher stopped before this instance was deleted completely; part of it is left. Confirm to finish the deletion.</source>
        <translation>Der Launcher wurde beendet, bevor diese Instanz vollständig gelöscht war; ein Teil davon ist noch da. Bestätige, um das Löschen abzuschließen.</translation>
    </message>
    <message>
        <source>Moving %1 to the trash (%2 of %3)</source>
        <translation>%1 wird in den Papierkorb verschoben (%2 von %3)</translation>
    </message>
    <message>
        <source>Removing %1 (%2 of %3). Entries removed so far: %4</source>
        <translation>%1 wird entfernt (%2 von %3). Bisher entfernte Einträge: %4</translation>
    </message>
    <message>
        <source>Left whole, as another disk or mount is there: %1.</source>
        <translation>Unverändert gelassen, da dort ein anderes Laufwerk oder eine Einhängung liegt: %1.</translation>
    </message>
    <message>
        <source>Links removed, what they point to is kept: %1.</source>
        <translation>Verknüpfungen entfernt, ihre Ziele bleiben erhalten: %1.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Angehalten.</translation>
    </message>
    <message>
        <source>It did not finish (%1).</source>
        <translation>Es wurde nicht abgeschlossen (%1).</translation>
    </message>
    <message>
        <source>Entries moved to the trash: %1.</source>
        <translation>In den Papierkorb verschobene Einträge: %1.</translation>
    </message>
    <message>
        <source>Entries removed: %1.</source>
        <translation>Entfernte Einträge: %1.</translation>
    </message>
    <message>
        <source>Still in the folder: %1.</source>
        <translation>Noch im Ordner: %1.</translation>
    </message>
    <message>
        <source>The instance %1 was deleted for good.</source>
        <translation>Die Instanz %1 wurde endgültig gelöscht.</translation>
    </message>
    <message>
        <source>The game data of %1 was moved to the trash.</source>
        <translation>Die Spieldaten von %1 wurden in den Papierkorb verschoben.</translation>
    </message>
    <message>
        <source>The game data of %1 was removed for good.</source>
        <translation>Die Spieldaten von %1 wurden endgültig entfernt.</translation>
    </message>
    <message>
        <source>Stopping at the next entry…</source>
        <translation>Wird beim nächsten Eintrag angehalten…</translation>
    </message>
    <message>
        <source>Partly removed: %1.</source>
        <translation>Teilweise entfernt: %1.</translation>
    </message>
    <message>
        <source>The instance %1 was a link to a folder elsewhere: only the link was removed, and the files it points to are kept.</source>
        <translation>Die Instanz %1 war eine Verknüpfung zu einem Ordner an anderer Stelle: Nur die Verknüpfung wurde entfernt, die Dateien, auf die sie zeigt, bleiben erhalten.</translation>
    </message>
    <message>
        <source>游戏时间：</source>
        <translation>Spielzeit: </translation>
    </message>
    <message>
        <source>是否确认删除此实例？实例下存档、资源包、Mod 等文件也将永久丢失 (真的很久！)</source>
        <translation>Diese Instanz wirklich löschen? Welten, Ressourcenpakete, Mods und alle anderen Dateien darin gehen dauerhaft verloren (wirklich für immer!)</translation>
    </message>
    <message>
        <source>The launcher stopped as it was about to reset this instance; nothing was removed. Confirm to reset it.</source>
        <translation>Der Launcher wurde beendet, als er diese Instanz gerade zurücksetzen wollte; nichts wurde entfernt. Bestätige, um sie zurückzusetzen.</translation>
    </message>
    <message>
        <source>The launcher stopped as it was about to delete this instance; nothing was removed. Confirm to delete it.</source>
        <translation>Der Launcher wurde beendet, als er diese Instanz gerade löschen wollte; nichts wurde entfernt. Bestätige, um sie zu löschen.</translation>
    </message>
    <message>
        <source>The launcher cannot keep a record of this in its data folder (%1): if it is cut short, the next start will not know. Confirm to go on all the same.</source>
        <translation>Der Launcher kann darüber in seinem Datenordner keinen Vermerk anlegen (%1): Wird der Vorgang abgebrochen, weiß der nächste Start nichts davon. Bestätige, um trotzdem fortzufahren.</translation>
    </message>
</context>
<context>
    <name>InstanceSettingsHeaderCard</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>InstanceSettingsOverlay</name>
    <message>
        <source>Instance settings</source>
        <translation>Instanzeinstellungen</translation>
    </message>
    <message>
        <source>The settings of the instance %1 could not be saved (%2). Your changes are kept, and the launcher tries again.</source>
        <translation>Die Einstellungen der Instanz %1 konnten nicht gespeichert werden (%2). Deine Änderungen bleiben erhalten, und der Launcher versucht es erneut.</translation>
    </message>
</context>
<context>
    <name>InstanceSummaryCard</name>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
</context>
<context>
    <name>InviteCodeField</name>
    <message>
        <source>Copied!</source>
        <translation>Kopiert!</translation>
    </message>
</context>
<context>
    <name>InviteCodePage</name>
    <message>
        <source>Join</source>
        <translation>Beitreten</translation>
    </message>
    <message>
        <source>Enter the invite code your friend sent you to connect</source>
        <translation>Gib den Einladungscode ein, den dir dein Freund geschickt hat, um dich zu verbinden</translation>
    </message>
    <message>
        <source>Invite code format: U/BBBB-AAAA-KKKK-AAAA</source>
        <translation>Format des Einladungscodes: U/BBBB-AAAA-KKKK-AAAA</translation>
    </message>
    <message>
        <source>Invite code</source>
        <translation>Einladungscode</translation>
    </message>
</context>
<context>
    <name>JavaRuntimeEmptyRow</name>
    <message>
        <source>No installed Java runtimes detected</source>
        <translation>Keine installierten Java-Laufzeitumgebungen gefunden</translation>
    </message>
    <message>
        <source>After enabling &quot;Auto-install Java runtime&quot;, Pelmo Launcher will automatically download the required Java from Mojang servers</source>
        <translation>Wenn du „Java-Laufzeitumgebung automatisch installieren“ einschaltest, lädt Pelmo Launcher die benötigte Java-Version automatisch von den Mojang-Servern herunter</translation>
    </message>
</context>
<context>
    <name>JavaRuntimeErrorRow</name>
    <message>
        <source>Scan failed</source>
        <translation>Suche fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>JavaScanRow</name>
    <message>
        <source>Scanning for installed Java runtimes</source>
        <translation>Suche nach installierten Java-Laufzeitumgebungen</translation>
    </message>
</context>
<context>
    <name>JoiningPage</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Trying to join the group...</source>
        <translation>Beitritt zur Gruppe wird versucht...</translation>
    </message>
</context>
<context>
    <name>LanScanPage</name>
    <message>
        <source>Scanning for LAN worlds...</source>
        <translation>LAN-Welten werden gesucht...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Start the game, open a single-player save and press ESC, then choose &quot;Open to LAN&quot;.</source>
        <translation>Starte das Spiel, öffne eine Einzelspielerwelt, drücke ESC und wähle dann „Im LAN öffnen“.</translation>
    </message>
    <message>
        <source>The room code appears once a Minecraft world has been found.</source>
        <translation>Der Einladungscode erscheint, sobald eine Minecraft-Welt gefunden wurde.</translation>
    </message>
</context>
<context>
    <name>LaunchView</name>
    <message>
        <source>Auth service</source>
        <translation>Auth-Dienst</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Profilname</translation>
    </message>
    <message>
        <source>Preparing download</source>
        <translation>Download wird vorbereitet</translation>
    </message>
    <message>
        <source>Refreshing account</source>
        <translation>Konto wird aktualisiert</translation>
    </message>
    <message>
        <source>Verifying game files</source>
        <translation>Spieldateien werden überprüft</translation>
    </message>
    <message>
        <source>Downloading game files %1 / %2</source>
        <translation>Spieldateien werden heruntergeladen %1 / %2</translation>
    </message>
    <message>
        <source>Checking Java runtime</source>
        <translation>Java-Laufzeitumgebung wird geprüft</translation>
    </message>
    <message>
        <source>Downloading Java %1/%2</source>
        <translation>Java wird heruntergeladen %1/%2</translation>
    </message>
    <message>
        <source>Installing %1</source>
        <translation>%1 wird installiert</translation>
    </message>
    <message>
        <source>Downloading %1 installer</source>
        <translation>%1-Installer wird heruntergeladen</translation>
    </message>
    <message>
        <source>Downloading dependencies</source>
        <translation>Abhängigkeiten werden heruntergeladen</translation>
    </message>
    <message>
        <source>Running %1 installer: %2</source>
        <translation>%1-Installer läuft: %2</translation>
    </message>
    <message>
        <source>Preparing to launch</source>
        <translation>Start wird vorbereitet</translation>
    </message>
    <message>
        <source>Generating launch script</source>
        <translation>Startskript wird erstellt</translation>
    </message>
    <message>
        <source>Waiting for game process to start</source>
        <translation>Warte auf den Start des Spielprozesses</translation>
    </message>
    <message>
        <source>Game started</source>
        <translation>Spiel gestartet</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Vorbereitung</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Search or type a command…</source>
        <translation>Suchen oder Befehl eingeben…</translation>
    </message>
</context>
<context>
    <name>MicrosoftErrorPanel</name>
    <message>
        <source>Login failed: %1</source>
        <translation>Anmeldung fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>MicrosoftProgressPanel</name>
    <message>
        <source>Preparing to log in</source>
        <translation>Anmeldung wird vorbereitet</translation>
    </message>
    <message>
        <source>Requesting a device code</source>
        <translation>Gerätecode wird angefordert</translation>
    </message>
    <message>
        <source>Getting the access token</source>
        <translation>Zugriffstoken wird abgerufen</translation>
    </message>
    <message>
        <source>Signing in to Xbox</source>
        <translation>Anmeldung bei Xbox</translation>
    </message>
    <message>
        <source>Verifying XSTS</source>
        <translation>XSTS wird überprüft</translation>
    </message>
    <message>
        <source>Getting the Minecraft access token</source>
        <translation>Minecraft-Zugriffstoken wird abgerufen</translation>
    </message>
    <message>
        <source>Getting the game profile</source>
        <translation>Spielprofil wird abgerufen</translation>
    </message>
    <message>
        <source>Saving the account</source>
        <translation>Konto wird gespeichert</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ModLoaderChooser</name>
    <message>
        <source>No versions of this loader for this Minecraft version</source>
        <translation>Keine Versionen dieses Loaders für diese Minecraft-Version</translation>
    </message>
</context>
<context>
    <name>ModpacksPage</name>
    <message>
        <source>Modpacks</source>
        <translation>Modpacks</translation>
    </message>
</context>
<context>
    <name>ModsPage</name>
    <message>
        <source>Mods</source>
        <translation>Mods</translation>
    </message>
    <message>
        <source>Consider downloading some mods from the internet</source>
        <translation>Lade gegebenenfalls einige Mods aus dem Internet herunter</translation>
    </message>
</context>
<context>
    <name>MonthLabel</name>
    <message>
        <source>%1月</source>
        <extracomment>A month above the heat map; %1 is its number (3 for March).</extracomment>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>Multiplayer</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Hide window (connection stays open)</source>
        <translation>Fenster ausblenden (Verbindung bleibt bestehen)</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Fertig!</translation>
    </message>
    <message>
        <source>Downloading the Pelmo Ravlet extension</source>
        <translation>Pelmo-Ravlet-Erweiterung wird heruntergeladen</translation>
    </message>
    <message>
        <source>Preparing to download the Pelmo Ravlet extension</source>
        <translation>Download der Pelmo-Ravlet-Erweiterung wird vorbereitet</translation>
    </message>
    <message>
        <source>The Pelmo Ravlet extension could not be downloaded</source>
        <translation>Die Pelmo-Ravlet-Erweiterung konnte nicht heruntergeladen werden</translation>
    </message>
</context>
<context>
    <name>MultiplayerFrame</name>
    <message>
        <source>Multiplayer</source>
        <translation>Mehrspieler</translation>
    </message>
</context>
<context>
    <name>MusicPanel</name>
    <message>
        <source>No music</source>
        <translation>Keine Musik</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Zufallswiedergabe</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorheriger Titel</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nächster Titel</translation>
    </message>
    <message>
        <source>Open music folder</source>
        <translation>Musikordner öffnen</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Wiedergabeliste</translation>
    </message>
</context>
<context>
    <name>NoAccountButton</name>
    <message>
        <source>Not logged in</source>
        <translation>Nicht angemeldet</translation>
    </message>
</context>
<context>
    <name>NoAccountCard</name>
    <message>
        <source>Add account</source>
        <translation>Konto hinzufügen</translation>
    </message>
    <message>
        <source>No account selected</source>
        <translation>Kein Konto ausgewählt</translation>
    </message>
</context>
<context>
    <name>NoCapesText</name>
    <message>
        <source>No capes available</source>
        <translation>Keine Umhänge verfügbar</translation>
    </message>
</context>
<context>
    <name>NoLaunchesText</name>
    <message>
        <source>No launches recorded yet</source>
        <translation>Noch keine Startvorgänge</translation>
    </message>
</context>
<context>
    <name>NoticeDialog</name>
    <message>
        <source>Cancel launch</source>
        <translation>Start abbrechen</translation>
    </message>
</context>
<context>
    <name>OfflineProfileForm</name>
    <message>
        <source>Log in without any auth service. Skins are usually invisible in multiplayer, and servers with online-mode enabled will not let you join.</source>
        <translation>Anmeldung ohne Authentifizierungsdienst. Skins sind im Mehrspielermodus meist unsichtbar, und Server mit aktiviertem online-mode lassen dich nicht beitreten.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Enable advanced settings</source>
        <translation>Erweiterte Einstellungen aktivieren</translation>
    </message>
    <message>
        <source>UUID</source>
        <translation>UUID</translation>
    </message>
    <message>
        <source>The UUID you entered is not valid</source>
        <translation>Die eingegebene UUID ist ungültig</translation>
    </message>
    <message>
        <source>The unique identifier of a Minecraft player</source>
        <translation>Die eindeutige Kennung eines Minecraft-Spielers</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Create offline profile</source>
        <translation>Offline-Profil erstellen</translation>
    </message>
    <message>
        <source>The profile could not be saved: %1</source>
        <translation>Das Profil konnte nicht gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>OptionRows</name>
    <message>
        <source>Launch options</source>
        <translation>Startoptionen</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Quit launcher after launching game</source>
        <translation>Launcher nach Spielstart beenden</translation>
    </message>
    <message>
        <source>The launcher will not attempt to verify or repair game files before launching</source>
        <translation>Der Launcher versucht vor dem Start nicht, Spieldateien zu überprüfen oder zu reparieren</translation>
    </message>
    <message>
        <source>Set background image</source>
        <translation>Hintergrundbild festlegen</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Remove image</source>
        <translation>Bild entfernen</translation>
    </message>
    <message>
        <source>Background image darkness</source>
        <translation>Abdunklung des Hintergrundbilds</translation>
    </message>
    <message>
        <source>Use instance background as launcher background</source>
        <translation>Auch als Launcher-Hintergrund verwenden</translation>
    </message>
    <message>
        <source>Selected %1</source>
        <translation>%1 ausgewählt</translation>
    </message>
    <message>
        <source>Enable instance-specific settings</source>
        <translation>Instanzeigene Einstellungen aktivieren</translation>
    </message>
    <message>
        <source>Window size</source>
        <translation>Fenstergröße</translation>
    </message>
    <message>
        <source>Initial game window size</source>
        <translation>Anfängliche Größe des Spielfensters</translation>
    </message>
    <message>
        <source>Skip game file check</source>
        <translation>Prüfung der Spieldateien überspringen</translation>
    </message>
    <message>
        <source>Auto-allocate memory</source>
        <translation>Speicher automatisch zuweisen</translation>
    </message>
    <message>
        <source>Manual memory allocation</source>
        <translation>Manuelle Speicherzuweisung</translation>
    </message>
    <message>
        <source>Manually set the maximum Java heap size. Takes effect when auto-allocation is disabled</source>
        <translation>Legt die maximale Java-Heap-Größe manuell fest. Wirkt nur, wenn die automatische Zuweisung aus ist</translation>
    </message>
    <message>
        <source>Advanced launch options</source>
        <translation>Erweiterte Startoptionen</translation>
    </message>
    <message>
        <source>Java garbage collector</source>
        <translation>Java-Garbage-Collector</translation>
    </message>
    <message>
        <source>Extra JVM arguments</source>
        <translation>Zusätzliche JVM-Argumente</translation>
    </message>
    <message>
        <source>Appended after default JVM arguments</source>
        <translation>Werden an die Standard-JVM-Argumente angehängt</translation>
    </message>
    <message>
        <source>Extra game arguments</source>
        <translation>Zusätzliche Spielargumente</translation>
    </message>
    <message>
        <source>Additional arguments for the game</source>
        <translation>Weitere Argumente für das Spiel</translation>
    </message>
    <message>
        <source>Extra class paths</source>
        <translation>Zusätzliche Klassenpfade</translation>
    </message>
    <message>
        <source>Separated by semicolons on Windows, colons on other systems</source>
        <translation>Unter Windows durch Semikolons getrennt, auf anderen Systemen durch Doppelpunkte</translation>
    </message>
    <message>
        <source>Execute before launch</source>
        <translation>Vor dem Start ausführen</translation>
    </message>
    <message>
        <source>Added before the launch command</source>
        <translation>Wird vor dem Startbefehl eingefügt</translation>
    </message>
    <message>
        <source>Wrap command</source>
        <translation>Wrapper-Befehl</translation>
    </message>
    <message>
        <source>Added at the beginning of the launch command</source>
        <translation>Wird am Anfang des Startbefehls eingefügt</translation>
    </message>
    <message>
        <source>Execute after launch</source>
        <translation>Nach dem Start ausführen</translation>
    </message>
    <message>
        <source>Added at the end of the launch script</source>
        <translation>Wird am Ende des Startskripts eingefügt</translation>
    </message>
    <message>
        <source>Ignore invalid Minecraft certificates</source>
        <translation>Ungültige Minecraft-Zertifikate ignorieren</translation>
    </message>
    <message>
        <source>Adds -Dfml.ignoreInvalidMinecraftCertificates=true to JVM arguments</source>
        <translation>Fügt -Dfml.ignoreInvalidMinecraftCertificates=true zu den JVM-Argumenten hinzu</translation>
    </message>
    <message>
        <source>Ignore patch discrepancies</source>
        <translation>Patch-Abweichungen ignorieren</translation>
    </message>
    <message>
        <source>Adds -Dfml.ignorePatchDiscrepancies=true to JVM arguments</source>
        <translation>Fügt -Dfml.ignorePatchDiscrepancies=true zu den JVM-Argumenten hinzu</translation>
    </message>
    <message>
        <source>Delete instance</source>
        <translation>Instanz löschen</translation>
    </message>
    <message>
        <source>Deleting this instance will permanently lose all saves, resource packs, and other game data</source>
        <translation>Beim Löschen dieser Instanz gehen alle Welten, Ressourcenpakete und anderen Spieldaten dauerhaft verloren</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>Update channel</source>
        <translation>Update-Kanal</translation>
    </message>
    <message>
        <source>Data storage</source>
        <translation>Datenspeicher</translation>
    </message>
    <message>
        <source>Manage installed Java runtimes</source>
        <translation>Installierte Java-Laufzeitumgebungen verwalten</translation>
    </message>
    <message>
        <source>Disabling a Java installation prevents the launcher from using it to launch the game</source>
        <translation>Eine deaktivierte Java-Installation kann vom Launcher nicht zum Starten des Spiels verwendet werden</translation>
    </message>
    <message>
        <source>Follow system</source>
        <translation>Systemstandard verwenden</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Stabil</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Beta</translation>
    </message>
    <message>
        <source>Launcher data</source>
        <translation>Launcher-Daten</translation>
    </message>
    <message>
        <source>Minecraft install</source>
        <translation>Minecraft-Installation</translation>
    </message>
    <message>
        <source>Instances and game data</source>
        <translation>Instanzen und Spieldaten</translation>
    </message>
    <message>
        <source>Basic settings</source>
        <translation>Grundeinstellungen</translation>
    </message>
    <message>
        <source>Background parallax</source>
        <translation>Hintergrund-Parallaxe</translation>
    </message>
    <message>
        <source>Background music</source>
        <translation>Hintergrundmusik</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Farbschema</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Hintergrundbild</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Follow system dark mode</source>
        <translation>Dunkelmodus des Systems folgen</translation>
    </message>
    <message>
        <source>Uses Latte when the system is set to light mode, otherwise uses Mocha</source>
        <translation>Verwendet Latte, wenn das System im hellen Modus ist, sonst Mocha</translation>
    </message>
    <message>
        <source>Custom background image</source>
        <translation>Eigenes Hintergrundbild</translation>
    </message>
    <message>
        <source>Select an image as the launcher background. Instance backgrounds take priority</source>
        <translation>Wähle ein Bild als Hintergrund des Launchers. Instanzhintergründe haben Vorrang</translation>
    </message>
    <message>
        <source>3D background camera movement</source>
        <translation>Kamerabewegung im 3D-Hintergrund</translation>
    </message>
    <message>
        <source>When disabled, the camera stops moving forward and the background stops updating after rendering, completely eliminating background overhead</source>
        <translation>Wenn ausgeschaltet, bewegt sich die Kamera nicht mehr vorwärts und der Hintergrund wird nach dem Rendern nicht mehr aktualisiert – so entfällt jede Last durch den Hintergrund</translation>
    </message>
    <message>
        <source>When disabled, the background no longer moves with the mouse</source>
        <translation>Wenn ausgeschaltet, bewegt sich der Hintergrund nicht mehr mit der Maus</translation>
    </message>
    <message>
        <source>Enable background music</source>
        <translation>Hintergrundmusik einschalten</translation>
    </message>
    <message>
        <source>Play background music in the launcher.</source>
        <translation>Spielt Hintergrundmusik im Launcher ab.</translation>
    </message>
    <message>
        <source>Resume on start</source>
        <translation>Beim Start fortsetzen</translation>
    </message>
    <message>
        <source>Resume the last track and its progress when the application starts.</source>
        <translation>Setzt beim Programmstart den letzten Titel an derselben Stelle fort.</translation>
    </message>
    <message>
        <source>Audio visualizer</source>
        <translation>Audio-Visualisierung</translation>
    </message>
    <message>
        <source>Show audio visualization at the bottom of the game page.</source>
        <translation>Zeigt unten auf der Spielseite eine Audio-Visualisierung an.</translation>
    </message>
    <message>
        <source>Pause on game launch</source>
        <translation>Beim Spielstart pausieren</translation>
    </message>
    <message>
        <source>Automatically pause background music when the game finishes launching.</source>
        <translation>Pausiert die Hintergrundmusik automatisch, sobald das Spiel gestartet ist.</translation>
    </message>
    <message>
        <source>Open music folder</source>
        <translation>Musikordner öffnen</translation>
    </message>
    <message>
        <source>Place the music you want to play in this folder.</source>
        <translation>Lege die Musik, die du hören willst, in diesen Ordner.</translation>
    </message>
    <message>
        <source>Master volume</source>
        <translation>Gesamtlautstärke</translation>
    </message>
    <message>
        <source>Master volume (window inactive)</source>
        <translation>Gesamtlautstärke (Fenster inaktiv)</translation>
    </message>
    <message>
        <source>Download options</source>
        <translation>Download-Optionen</translation>
    </message>
    <message>
        <source>Max connections</source>
        <translation>Maximale Verbindungen</translation>
    </message>
    <message>
        <source>Limit the number of simultaneous connections to servers. Only applies to downloads during installation. Setting too high may reduce speed!</source>
        <translation>Begrenzt die Zahl gleichzeitiger Verbindungen zu Servern. Gilt nur für Downloads während der Installation. Ein zu hoher Wert kann die Geschwindigkeit senken!</translation>
    </message>
    <message>
        <source>Max download speed (B/s)</source>
        <translation>Maximale Download-Geschwindigkeit (B/s)</translation>
    </message>
    <message>
        <source>Limit download speed. Only applies to downloads during installation. Must be greater than 1024 to take effect. Set to 0 to disable</source>
        <translation>Begrenzt die Download-Geschwindigkeit. Gilt nur für Downloads während der Installation. Wirkt erst ab einem Wert über 1024. 0 schaltet die Begrenzung ab</translation>
    </message>
    <message>
        <source>Mirror servers</source>
        <translation>Spiegelserver</translation>
    </message>
    <message>
        <source>Download game files from alternative sources</source>
        <translation>Spieldateien von anderen Quellen herunterladen</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Use system proxy (requires app restart)</source>
        <translation>System-Proxy verwenden (erfordert Neustart)</translation>
    </message>
    <message>
        <source>Currently only proxy via environment variables is supported</source>
        <translation>Derzeit werden nur Proxys über Umgebungsvariablen unterstützt</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Barrierefreiheit</translation>
    </message>
    <message>
        <source>Release update reminder</source>
        <translation>Erinnerung an neue Versionen</translation>
    </message>
    <message>
        <source>Show a reminder dialog when a Minecraft release is published</source>
        <translation>Zeigt eine Erinnerung, wenn eine neue Minecraft-Version erscheint</translation>
    </message>
    <message>
        <source>Snapshot update reminder</source>
        <translation>Erinnerung an neue Snapshots</translation>
    </message>
    <message>
        <source>Show a reminder dialog when a Minecraft snapshot is published</source>
        <translation>Zeigt eine Erinnerung, wenn ein neuer Minecraft-Snapshot erscheint</translation>
    </message>
    <message>
        <source>Auto-change game language</source>
        <translation>Spielsprache automatisch anpassen</translation>
    </message>
    <message>
        <source>Set the game language to your launcher language on first launch</source>
        <translation>Stellt beim ersten Start die Spielsprache auf die Sprache des Launchers</translation>
    </message>
    <message>
        <source>High contrast mode</source>
        <translation>Hoher Kontrast</translation>
    </message>
    <message>
        <source>Enable high contrast mode for the current theme (if available)</source>
        <translation>Hohen Kontrast für das aktuelle Farbschema einschalten (falls verfügbar)</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Submit feedback</source>
        <translation>Feedback senden</translation>
    </message>
    <message>
        <source>Open a GitHub Issue. Remember to upload launcher logs when reporting bugs</source>
        <translation>Ein GitHub-Issue eröffnen. Bitte bei Fehlerberichten die Launcher-Logs hochladen</translation>
    </message>
    <message>
        <source>View source code</source>
        <translation>Quellcode ansehen</translation>
    </message>
    <message>
        <source>View the launcher source code on GitHub</source>
        <translation>Den Quellcode des Launchers auf GitHub ansehen</translation>
    </message>
    <message>
        <source>View launcher logs</source>
        <translation>Launcher-Logs ansehen</translation>
    </message>
    <message>
        <source>Open the launcher log folder. Please upload logs when reporting issues</source>
        <translation>Den Log-Ordner des Launchers öffnen. Bitte bei Problemberichten die Logs hochladen</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Danksagungen</translation>
    </message>
    <message>
        <source>The UI interaction style of Pelmo Launcher is inspired by %1</source>
        <translation>Der Bedienstil von Pelmo Launcher ist von %1 inspiriert</translation>
    </message>
    <message>
        <source>The four built-in color schemes of Pelmo Launcher come from Catppuccin</source>
        <translation>Die vier eingebauten Farbschemata von Pelmo Launcher stammen von Catppuccin</translation>
    </message>
    <message>
        <source>BMCLAPI mirrors Minecraft downloads; it can be added to the mirror lists in config.toml to speed up downloads of some Minecraft resources</source>
        <translation>BMCLAPI spiegelt Minecraft-Downloads; in die Spiegellisten in config.toml eingetragen, beschleunigt es das Herunterladen mancher Minecraft-Ressourcen</translation>
    </message>
    <message>
        <source>Auto-install Java runtime</source>
        <translation>Java-Laufzeitumgebung automatisch installieren</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Auto update</source>
        <translation>Automatische Updates</translation>
    </message>
    <message>
        <source>Automatically download and install updates when available</source>
        <translation>Lädt verfügbare Updates automatisch herunter und installiert sie</translation>
    </message>
    <message>
        <source>Updates are provided by your package manager</source>
        <translation>Updates kommen über deinen Paketmanager</translation>
    </message>
    <message>
        <source>Controls how frequently the launcher receives updates</source>
        <translation>Bestimmt, wie häufig der Launcher Updates erhält</translation>
    </message>
    <message>
        <source>Open setup wizard</source>
        <translation>Einrichtungsassistenten öffnen</translation>
    </message>
    <message>
        <source>The setup wizard guides you through basic launcher settings</source>
        <translation>Der Einrichtungsassistent führt dich durch die grundlegenden Einstellungen des Launchers</translation>
    </message>
    <message>
        <source>When enabled, the launcher will automatically download the appropriate Java runtime before launching. When disabled, only system-installed Java will be used</source>
        <translation>Wenn eingeschaltet, lädt der Launcher vor dem Start automatisch die passende Java-Laufzeitumgebung herunter. Wenn ausgeschaltet, wird nur das im System installierte Java verwendet</translation>
    </message>
    <message>
        <source>W</source>
        <comment>window width</comment>
        <translation>B</translation>
    </message>
    <message>
        <source>H</source>
        <comment>window height</comment>
        <translation>H</translation>
    </message>
    <message>
        <source>Limit the number of simultaneous connections to servers. Only applies to downloads during installation. Setting too high may reduce speed! Downloads use %1 at a time.</source>
        <translation>Begrenzt die Zahl gleichzeitiger Verbindungen zu Servern. Gilt nur für Downloads während der Installation. Ein zu hoher Wert kann die Geschwindigkeit senken! Es laufen %1 Downloads gleichzeitig.</translation>
    </message>
    <message>
        <source>Reset instance</source>
        <translation>Instanz zurücksetzen</translation>
    </message>
    <message>
        <source>Resetting this instance will lose all saves, resource packs, and other game data. Only instance configuration will be preserved</source>
        <translation>Beim Zurücksetzen dieser Instanz gehen alle Welten, Ressourcenpakete und anderen Spieldaten verloren. Nur die Konfiguration der Instanz bleibt erhalten</translation>
    </message>
</context>
<context>
    <name>OptionStepper</name>
    <message>
        <source>Increase %1</source>
        <translation>%1 erhöhen</translation>
    </message>
    <message>
        <source>Decrease %1</source>
        <translation>%1 verringern</translation>
    </message>
</context>
<context>
    <name>OptionWindowSize</name>
    <message>
        <source>Window width</source>
        <translation>Fensterbreite</translation>
    </message>
    <message>
        <source>Window height</source>
        <translation>Fensterhöhe</translation>
    </message>
</context>
<context>
    <name>OverlayHost</name>
    <message>
        <source>Close %1</source>
        <translation>%1 schließen</translation>
    </message>
</context>
<context>
    <name>PaletteEntryRow</name>
    <message>
        <source>Commands</source>
        <translation>Befehle</translation>
    </message>
    <message>
        <source>Instances</source>
        <translation>Instanzen</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Suchergebnisse</translation>
    </message>
    <message>
        <source>Launch instance</source>
        <translation>Instanz starten</translation>
    </message>
    <message>
        <source>Create instance</source>
        <translation>Instanz erstellen</translation>
    </message>
    <message>
        <source>Add game profile</source>
        <translation>Spielprofil hinzufügen</translation>
    </message>
    <message>
        <source>Search on Modrinth</source>
        <translation>Auf Modrinth suchen</translation>
    </message>
    <message>
        <source>Search on CurseForge</source>
        <translation>Auf CurseForge suchen</translation>
    </message>
    <message>
        <source>Modpack</source>
        <translation>Modpack</translation>
    </message>
    <message>
        <source>Resource Pack</source>
        <translation>Ressourcenpaket</translation>
    </message>
    <message>
        <source>Shader</source>
        <translation>Shader</translation>
    </message>
    <message>
        <source>Mod</source>
        <translation>Mod</translation>
    </message>
    <message>
        <source>by %1</source>
        <translation>von %1</translation>
    </message>
</context>
<context>
    <name>PaletteQueryPlaceholder</name>
    <message>
        <source>Select an instance to launch…</source>
        <translation>Instanz zum Starten auswählen…</translation>
    </message>
    <message>
        <source>Search on CurseForge…</source>
        <translation>Auf CurseForge suchen…</translation>
    </message>
    <message>
        <source>Search on Modrinth…</source>
        <translation>Auf Modrinth suchen…</translation>
    </message>
    <message>
        <source>Search commands or instances…</source>
        <translation>Befehle oder Instanzen suchen…</translation>
    </message>
</context>
<context>
    <name>PaletteSearchStatus</name>
    <message>
        <source>Type keywords to search on CurseForge</source>
        <translation>Gib Suchbegriffe ein, um auf CurseForge zu suchen</translation>
    </message>
    <message>
        <source>Type keywords to search on Modrinth</source>
        <translation>Gib Suchbegriffe ein, um auf Modrinth zu suchen</translation>
    </message>
    <message>
        <source>Search failed, please try again</source>
        <translation>Suche fehlgeschlagen, bitte versuche es erneut</translation>
    </message>
    <message>
        <source>No matching results</source>
        <translation>Keine passenden Ergebnisse</translation>
    </message>
</context>
<context>
    <name>PickedPicture</name>
    <message>
        <source>“%1” is not a picture the launcher can read, so the background image was not changed.</source>
        <translation>„%1“ ist kein Bild, das der Launcher lesen kann. Das Hintergrundbild wurde nicht geändert.</translation>
    </message>
    <message>
        <source>“%1” is damaged, incomplete or too large to show, so the background image was not changed.</source>
        <translation>„%1“ ist beschädigt, unvollständig oder zu groß zum Anzeigen. Das Hintergrundbild wurde nicht geändert.</translation>
    </message>
    <message>
        <source>“%1” could not be copied (%2), so the background image was not changed.</source>
        <translation>„%1“ konnte nicht kopiert werden (%2). Das Hintergrundbild wurde nicht geändert.</translation>
    </message>
</context>
<context>
    <name>PlayerList</name>
    <message>
        <source>Waiting for other players to join...</source>
        <translation>Warte auf weitere Spieler...</translation>
    </message>
</context>
<context>
    <name>PlaylistPopover</name>
    <message>
        <source>Nothing here</source>
        <translation>Hier ist nichts</translation>
    </message>
</context>
<context>
    <name>RecentActivitySection</name>
    <message>
        <source>Recent activity</source>
        <translation>Letzte Aktivität</translation>
    </message>
</context>
<context>
    <name>RecentLaunchRow</name>
    <message>
        <source>launched</source>
        <translation>startete</translation>
    </message>
</context>
<context>
    <name>ResourcePacksPage</name>
    <message>
        <source>Resource Packs</source>
        <translation>Ressourcenpakete</translation>
    </message>
    <message>
        <source>Consider downloading some resource packs from the internet</source>
        <translation>Lade gegebenenfalls einige Ressourcenpakete aus dem Internet herunter</translation>
    </message>
</context>
<context>
    <name>RoomChoicePage</name>
    <message>
        <source>How well multiplayer works depends on your network environment and the other participants&apos;. If it fails, try improving your NAT type, or connect to a network with IPv6 to make it more likely to succeed.</source>
        <translation>Wie gut der Mehrspielermodus funktioniert, hängt von deiner Netzwerkumgebung und der der anderen Teilnehmer ab. Klappt es nicht, versuche deinen NAT-Typ zu verbessern oder verbinde dich mit einem Netzwerk mit IPv6, damit es eher gelingt.</translation>
    </message>
    <message>
        <source>Create a group</source>
        <translation>Gruppe erstellen</translation>
    </message>
    <message>
        <source>Create a group and get an invite code</source>
        <translation>Erstelle eine Gruppe und erhalte einen Einladungscode</translation>
    </message>
    <message>
        <source>Join a group</source>
        <translation>Gruppe beitreten</translation>
    </message>
    <message>
        <source>Join with an invite code and enter the world</source>
        <translation>Tritt mit einem Einladungscode bei und betritt die Welt</translation>
    </message>
</context>
<context>
    <name>RoomManagerPage</name>
    <message>
        <source>Pelmo Ravlet cross-LAN multiplayer</source>
        <translation>Pelmo Ravlet – Mehrspieler über LAN-Grenzen hinweg</translation>
    </message>
    <message>
        <source>Your network environment: %1</source>
        <translation>Deine Netzwerkumgebung: %1</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>SavesPage</name>
    <message>
        <source>Saves</source>
        <translation>Welten</translation>
    </message>
    <message>
        <source>No results match the current filter</source>
        <translation>Keine Ergebnisse entsprechen dem aktuellen Filter</translation>
    </message>
    <message>
        <source>Consider launching the game and creating some saves</source>
        <translation>Starte gegebenenfalls das Spiel und erstelle einige Welten</translation>
    </message>
</context>
<context>
    <name>ScreenshotsPage</name>
    <message>
        <source>Loading...</source>
        <translation>Lädt...</translation>
    </message>
    <message>
        <source>No screenshots</source>
        <translation>Keine Screenshots</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Previous screenshot</source>
        <translation>Vorheriger Screenshot</translation>
    </message>
    <message>
        <source>Next screenshot</source>
        <translation>Nächster Screenshot</translation>
    </message>
    <message>
        <source>Close %1</source>
        <translation>%1 schließen</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Screenshots</translation>
    </message>
</context>
<context>
    <name>SettingsRowControl</name>
    <message>
        <source>Decrease</source>
        <translation>Verringern</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Erhöhen</translation>
    </message>
</context>
<context>
    <name>SettingsRowTitleMarker</name>
    <message>
        <source>Restore defaults</source>
        <translation>Standardwerte wiederherstellen</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Java</source>
        <translation>Java</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aussehen</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Barrierefreiheit</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>The new folder lies inside the current one, or around it</source>
        <translation>Der neue Ordner liegt im aktuellen Ordner oder umschließt ihn</translation>
    </message>
    <message>
        <source>The new folder cannot be written</source>
        <translation>In den neuen Ordner kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The new folder has too little free space</source>
        <translation>Im neuen Ordner ist zu wenig Speicherplatz frei</translation>
    </message>
    <message>
        <source>The new folder already holds an entry of the same name</source>
        <translation>Der neue Ordner enthält bereits einen Eintrag mit demselben Namen</translation>
    </message>
    <message>
        <source>Moving the data failed: %1</source>
        <translation>Verschieben der Daten fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>The data cannot move while a game or an installation runs</source>
        <translation>Die Daten können nicht verschoben werden, während ein Spiel oder eine Installation läuft</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Bild auswählen</translation>
    </message>
    <message>
        <source>The settings could not be saved: %1 Your changes are kept, and the launcher tries again.</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden: %1 Deine Änderungen bleiben erhalten, und der Launcher versucht es erneut.</translation>
    </message>
    <message>
        <source>The settings file could not be read (%1). It was kept as %2, and the launcher starts with the default settings.</source>
        <translation>Die Einstellungsdatei konnte nicht gelesen werden (%1). Sie wurde als %2 aufbewahrt, und der Launcher startet mit den Standardeinstellungen.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read (%2). The launcher uses the default settings in this run and leaves the file as it is.</source>
        <translation>Die Einstellungsdatei %1 konnte nicht gelesen werden (%2). Der Launcher verwendet bei diesem Start die Standardeinstellungen und lässt die Datei unverändert.</translation>
    </message>
    <message>
        <source>The storage locations file could not be read (%1). It was kept as %2; the launcher uses its default folders until you choose others.</source>
        <translation>Die Datei mit den Speicherorten konnte nicht gelesen werden (%1). Sie wurde als %2 aufbewahrt; der Launcher verwendet seine Standardordner, bis du andere wählst.</translation>
    </message>
    <message>
        <source>The storage locations file could not be read (%1) and could not be kept aside (%2). The launcher uses its default folders and does not write over the file.</source>
        <translation>Die Datei mit den Speicherorten konnte nicht gelesen werden (%1) und auch nicht beiseitegelegt werden (%2). Der Launcher verwendet seine Standardordner und überschreibt die Datei nicht.</translation>
    </message>
    <message>
        <source>The move put off for later could not be read from %1 (%2). The file was kept as %3; choose the folder again to move it.</source>
        <translation>Das für später vorgemerkte Verschieben konnte nicht aus %1 gelesen werden (%2). Die Datei wurde als %3 aufbewahrt; wähle den Ordner erneut, um ihn zu verschieben.</translation>
    </message>
    <message>
        <source>The move put off for later could not be read from %1 (%2) and could not be kept aside (%3). The file is left as it is.</source>
        <translation>Das für später vorgemerkte Verschieben konnte nicht aus %1 gelesen werden (%2), und die Datei konnte nicht beiseitegelegt werden (%3). Die Datei bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>A move of the data to %1 was interrupted. It has now been completed.</source>
        <translation>Das Verschieben der Daten nach %1 wurde unterbrochen. Es ist jetzt abgeschlossen.</translation>
    </message>
    <message>
        <source>A move of the data to %1 was interrupted. The data is back in %2.</source>
        <translation>Das Verschieben der Daten nach %1 wurde unterbrochen. Die Daten sind wieder in %2.</translation>
    </message>
    <message>
        <source>A move of the data was interrupted and could be neither completed nor undone: %1. Nothing was removed.</source>
        <translation>Das Verschieben der Daten wurde unterbrochen und konnte weder abgeschlossen noch rückgängig gemacht werden: %1. Es wurde nichts entfernt.</translation>
    </message>
    <message>
        <source>Left in the old place, as another disk or mount is there: %1</source>
        <translation>Am alten Ort gelassen, da dort ein anderes Laufwerk oder eine Einhängung liegt: %1</translation>
    </message>
</context>
<context>
    <name>SetupAccountStep</name>
    <message>
        <source>Account added!</source>
        <translation>Konto hinzugefügt!</translation>
    </message>
    <message>
        <source>The following profile has been set as default. The launcher will use this profile to log in to the game when no profile is assigned to an instance</source>
        <translation>Das folgende Profil wurde als Standard festgelegt. Der Launcher meldet dich mit diesem Profil im Spiel an, wenn einer Instanz kein Profil zugewiesen ist</translation>
    </message>
</context>
<context>
    <name>SetupImportStep</name>
    <message>
        <source>Import instances</source>
        <translation>Instanzen importieren</translation>
    </message>
    <message>
        <source>Import previously played instances from other launchers to get started quickly</source>
        <translation>Importiere zuvor gespielte Instanzen aus anderen Launchern, um schnell loszulegen</translation>
    </message>
    <message>
        <source>If you&apos;re new to Minecraft, you can also create a blank instance with the latest version right away</source>
        <translation>Wenn du neu bei Minecraft bist, kannst du auch direkt eine leere Instanz mit der neuesten Version erstellen</translation>
    </message>
    <message>
        <source>Neither the release instance nor the snapshot instance could be created, so setup is not finished yet.</source>
        <translation>Weder die Release-Instanz noch die Snapshot-Instanz konnte erstellt werden, daher ist die Ersteinrichtung noch nicht abgeschlossen.</translation>
    </message>
    <message>
        <source>The snapshot instance could not be created, so setup is not finished yet.</source>
        <translation>Die Snapshot-Instanz konnte nicht erstellt werden, daher ist die Ersteinrichtung noch nicht abgeschlossen.</translation>
    </message>
    <message>
        <source>The release instance could not be created, so setup is not finished yet.</source>
        <translation>Die Release-Instanz konnte nicht erstellt werden, daher ist die Ersteinrichtung noch nicht abgeschlossen.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Skip and finish</source>
        <translation>Überspringen und abschließen</translation>
    </message>
</context>
<context>
    <name>SetupJavaStep</name>
    <message>
        <source>Java settings</source>
        <translation>Java-Einstellungen</translation>
    </message>
    <message>
        <source>Pelmo Launcher can greatly simplify Java environment configuration. Enable &quot;Auto-install Java runtime&quot; to avoid manual installation!</source>
        <translation>Pelmo Launcher kann die Einrichtung von Java stark vereinfachen. Schalte „Java-Laufzeitumgebung automatisch installieren“ ein, um dir die manuelle Installation zu sparen!</translation>
    </message>
    <message>
        <source>Note: Auto-installation of Java may not be available on the current platform. It is recommended to install Java manually and disable &quot;Auto-install Java runtime&quot;</source>
        <translation>Hinweis: Die automatische Installation von Java ist auf der aktuellen Plattform möglicherweise nicht verfügbar. Es wird empfohlen, Java manuell zu installieren und „Java-Laufzeitumgebung automatisch installieren“ auszuschalten</translation>
    </message>
</context>
<context>
    <name>SetupLanguageStep</name>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>Welcome to the first-run setup wizard!</source>
        <translation>Willkommen beim Einrichtungsassistenten!</translation>
    </message>
    <message>
        <source>Pelmo Launcher is highly customizable, but the complex settings might be overwhelming.</source>
        <translation>Pelmo Launcher lässt sich umfassend anpassen, doch die vielen Einstellungen können überwältigend sein.</translation>
    </message>
    <message>
        <source>This wizard will quickly walk you through some important settings so you can start playing right away.</source>
        <translation>Dieser Assistent führt dich schnell durch einige wichtige Einstellungen, damit du gleich losspielen kannst.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
</context>
<context>
    <name>SetupLaunchOptionsStep</name>
    <message>
        <source>Game launch options</source>
        <translation>Startoptionen für das Spiel</translation>
    </message>
    <message>
        <source>Here are some basic launch options. You can change more options later in Settings and instance-specific settings.</source>
        <translation>Hier sind einige grundlegende Startoptionen. Weitere Optionen kannst du später in den Einstellungen und in den Instanzeinstellungen ändern.</translation>
    </message>
</context>
<context>
    <name>SetupPaletteStep</name>
    <message>
        <source>Choose a color scheme</source>
        <translation>Wähle ein Farbschema</translation>
    </message>
    <message>
        <source>Follow system dark mode</source>
        <translation>Dunkelmodus des Systems folgen</translation>
    </message>
    <message>
        <source>Uses Latte when the system is set to light mode, otherwise uses Mocha</source>
        <translation>Verwendet Latte, wenn das System im hellen Modus ist, sonst Mocha</translation>
    </message>
    <message>
        <source>Pelmo Launcher supports multiple color schemes. Pick one that suits your style.</source>
        <translation>Pelmo Launcher unterstützt mehrere Farbschemata. Wähle eines, das zu deinem Stil passt.</translation>
    </message>
</context>
<context>
    <name>SetupStepTitle</name>
    <message>
        <source>%1, step %2 of %3</source>
        <translation>%1, Schritt %2 von %3</translation>
    </message>
</context>
<context>
    <name>SetupStorageStep</name>
    <message>
        <source>Data storage</source>
        <translation>Datenspeicher</translation>
    </message>
    <message>
        <source>Choose where Pelmo Launcher keeps its data. You can change this later in Settings.</source>
        <translation>Wähle, wo Pelmo Launcher seine Daten ablegt. Du kannst das später in den Einstellungen ändern.</translation>
    </message>
    <message>
        <source>Launcher data</source>
        <translation>Launcher-Daten</translation>
    </message>
    <message>
        <source>Minecraft install</source>
        <translation>Minecraft-Installation</translation>
    </message>
    <message>
        <source>Instances and game data</source>
        <translation>Instanzen und Spieldaten</translation>
    </message>
</context>
<context>
    <name>SetupView</name>
    <message>
        <source>Create instance with latest release</source>
        <translation>Instanz mit neuestem Release erstellen</translation>
    </message>
    <message>
        <source>Create instance with latest snapshot</source>
        <translation>Instanz mit neuestem Snapshot erstellen</translation>
    </message>
    <message>
        <source>Creating...</source>
        <translation>Wird erstellt...</translation>
    </message>
    <message>
        <source>An error occurred</source>
        <translation>Ein Fehler ist aufgetreten</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>First-run setup</source>
        <translation>Ersteinrichtung</translation>
    </message>
    <message>
        <source>Customize Pelmo Launcher to suit your preferences</source>
        <translation>Passe Pelmo Launcher an deine Vorlieben an</translation>
    </message>
    <message>
        <source>Let&apos;s get started!</source>
        <translation>Los geht&apos;s!</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Next (Color scheme)</source>
        <translation>Weiter (Farbschema)</translation>
    </message>
    <message>
        <source>Next (Add account)</source>
        <translation>Weiter (Konto hinzufügen)</translation>
    </message>
    <message>
        <source>Next (Java settings)</source>
        <translation>Weiter (Java-Einstellungen)</translation>
    </message>
    <message>
        <source>Next (Launch options)</source>
        <translation>Weiter (Startoptionen)</translation>
    </message>
    <message>
        <source>Next (Import instances)</source>
        <translation>Weiter (Instanzen importieren)</translation>
    </message>
    <message>
        <source>Microsoft (Official account)</source>
        <translation>Microsoft (offizielles Konto)</translation>
    </message>
    <message>
        <source>Yggdrasil (External login)</source>
        <translation>Yggdrasil (externe Anmeldung)</translation>
    </message>
    <message>
        <source>No auth service (Offline account)</source>
        <translation>Kein Authentifizierungsdienst (Offline-Konto)</translation>
    </message>
    <message>
        <source>Launcher data</source>
        <translation>Launcher-Daten</translation>
    </message>
    <message>
        <source>Minecraft install</source>
        <translation>Minecraft-Installation</translation>
    </message>
    <message>
        <source>Instances and game data</source>
        <translation>Instanzen und Spieldaten</translation>
    </message>
    <message>
        <source>%1: the chosen folder lies inside the current one, or around it</source>
        <translation>%1: Der gewählte Ordner liegt im aktuellen Ordner oder umschließt ihn</translation>
    </message>
    <message>
        <source>%1: the chosen folder overlaps the folder of other game data</source>
        <translation>%1: Der gewählte Ordner überschneidet sich mit dem Ordner anderer Spieldaten</translation>
    </message>
    <message>
        <source>Could not save the storage locations: %1</source>
        <translation>Die Speicherorte konnten nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Could not move %1: %2</source>
        <translation>„%1“ konnte nicht verschoben werden: %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Waiting for the new instance to be created…</source>
        <translation>Warte, bis die neue Instanz erstellt ist …</translation>
    </message>
    <message>
        <source>Close %1</source>
        <translation>%1 schließen</translation>
    </message>
</context>
<context>
    <name>SetupWizard</name>
    <message>
        <source>Latest release</source>
        <translation>Neuestes Release</translation>
    </message>
    <message>
        <source>Latest snapshot</source>
        <translation>Neuester Snapshot</translation>
    </message>
</context>
<context>
    <name>StorageFolderWindow</name>
    <message>
        <source>Launcher data</source>
        <translation>Launcher-Daten</translation>
    </message>
    <message>
        <source>Minecraft install</source>
        <translation>Minecraft-Installation</translation>
    </message>
    <message>
        <source>Instances and game data</source>
        <translation>Instanzen und Spieldaten</translation>
    </message>
    <message>
        <source>The folder %1 that you chose for this does not exist. If it is on a drive that is not connected, connect the drive and start the launcher again.</source>
        <translation>Der Ordner %1, den du dafür gewählt hast, existiert nicht. Wenn er auf einem Laufwerk liegt, das nicht angeschlossen ist, schließe das Laufwerk an und starte den Launcher erneut.</translation>
    </message>
    <message>
        <source>%1, which you chose for this, is a file, not a folder.</source>
        <translation>%1, das du dafür gewählt hast, ist eine Datei, kein Ordner.</translation>
    </message>
    <message>
        <source>The folder %1 that you chose for this cannot be used: %2</source>
        <translation>Der Ordner %1, den du dafür gewählt hast, kann nicht verwendet werden: %2</translation>
    </message>
    <message>
        <source>The folder could not be created: %1</source>
        <translation>Der Ordner konnte nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>The new folder could not be saved: %1</source>
        <translation>Der neue Ordner konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 ist kein Ordner.</translation>
    </message>
    <message>
        <source>Choose another folder…</source>
        <translation>Anderen Ordner wählen…</translation>
    </message>
    <message>
        <source>Create it</source>
        <translation>Ordner erstellen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>StorageNotice</name>
    <message>
        <source>Moving the data to the new folder. The launcher restarts when it is done.</source>
        <translation>Die Daten werden in den neuen Ordner verschoben. Danach startet der Launcher neu.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Moving the data to the new folder. The launcher closes when it is done.</source>
        <translation>Die Daten werden in den neuen Ordner verschoben. Danach wird der Launcher geschlossen.</translation>
    </message>
</context>
<context>
    <name>TagRules</name>
    <message>
        <source>Last played: </source>
        <translation>Zuletzt gespielt: </translation>
    </message>
    <message>
        <source>Survival</source>
        <translation>Überleben</translation>
    </message>
    <message>
        <source>Creative</source>
        <translation>Kreativ</translation>
    </message>
    <message>
        <source>Adventure</source>
        <translation>Abenteuer</translation>
    </message>
    <message>
        <source>Spectator</source>
        <translation>Zuschauer</translation>
    </message>
    <message>
        <source>Cheats</source>
        <translation>Cheats</translation>
    </message>
</context>
<context>
    <name>TempFolderWindow</name>
    <message>
        <source>Pelmo Launcher cannot start: it could not make a folder for its temporary files (%1).</source>
        <translation>Pelmo Launcher kann nicht starten: Er konnte keinen Ordner für seine temporären Dateien anlegen (%1).</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TextFormat</name>
    <message>
        <source>%1 sec</source>
        <translation>%1 Sek.</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>%1 hr</source>
        <translation>%1 Std.</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Gerade eben</translation>
    </message>
    <message>
        <source>1 hour ago</source>
        <translation>vor 1 Stunde</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Gestern</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <translation>%2.%1.</translation>
    </message>
    <message>
        <source>Never played</source>
        <translation>Nie gespielt</translation>
    </message>
    <message>
        <source>%1/%2/%3</source>
        <translation>%2.%1.%3</translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>vor %n Stunde</numerusform>
            <numerusform>vor %n Stunden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
</context>
<context>
    <name>VersionChooser</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Version category</source>
        <translation>Versionskategorie</translation>
    </message>
    <message>
        <source>Releases</source>
        <translation>Releases</translation>
    </message>
    <message>
        <source>Snapshots</source>
        <translation>Snapshots</translation>
    </message>
    <message>
        <source>Old versions</source>
        <translation>Alte Versionen</translation>
    </message>
</context>
<context>
    <name>VersionChooserEntry</name>
    <message>
        <source>Open wiki page</source>
        <translation>Wiki-Seite öffnen</translation>
    </message>
</context>
<context>
    <name>WeekdayLabel</name>
    <message>
        <source>Mon</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Fr</translation>
    </message>
</context>
<context>
    <name>YggdrasilAuthServiceLine</name>
    <message>
        <source>Auth service: %1</source>
        <translation>Auth-Dienst: %1</translation>
    </message>
</context>
<context>
    <name>YggdrasilDescription</name>
    <message>
        <source>Sign in to a Minecraft account through a third-party Yggdrasil auth server — for skin sites, self-hosted auth servers and other unofficial account systems.</source>
        <translation>Melde dich über einen Yggdrasil-Authentifizierungsserver eines Drittanbieters bei einem Minecraft-Konto an – für Skin-Seiten, selbst gehostete Authentifizierungsserver und andere inoffizielle Kontosysteme.</translation>
    </message>
</context>
<context>
    <name>YggdrasilErrorView</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>YggdrasilProfileChoice</name>
    <message>
        <source>This account has more than one profile — choose the ones to add</source>
        <translation>Dieses Konto hat mehrere Profile – wähle die aus, die du hinzufügen willst</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Add profiles</source>
        <translation>Profile hinzufügen</translation>
    </message>
    <message>
        <source>The profiles could not be saved: %1</source>
        <translation>Die Profile konnten nicht gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>YggdrasilProfileListRow</name>
    <message>
        <source> (added)</source>
        <translation> (hinzugefügt)</translation>
    </message>
</context>
<context>
    <name>YggdrasilProgressView</name>
    <message>
        <source>Please wait</source>
        <translation>Bitte warten</translation>
    </message>
</context>
<context>
    <name>YggdrasilSignInForm</name>
    <message>
        <source>Auth server address (API root)</source>
        <translation>Adresse des Authentifizierungsservers (API-Root)</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Verify and add profile</source>
        <translation>Prüfen und Profil hinzufügen</translation>
    </message>
</context>
</TS>
