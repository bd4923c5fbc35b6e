<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AboutFooter</name>
    <message>
        <source>Pelmo Launcher is not an official Minecraft product and is not approved or associated with Mojang Studios. &quot;Minecraft&quot; is a trademark of Mojang AB. Any use of the Minecraft brand in this project complies with the Mojang Studios </source>
        <translation>Pelmo Launcher is not an official Minecraft product and is not approved or associated with Mojang Studios. &quot;Minecraft&quot; is a trademark of Mojang AB. Any use of the Minecraft brand in this project complies with the Mojang Studios </translation>
    </message>
    <message>
        <source>Brand and Asset Guidelines</source>
        <translation>Brand and Asset Guidelines</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Copyright © the Pelmo Launcher developers</source>
        <translation>Copyright © the Pelmo Launcher developers</translation>
    </message>
</context>
<context>
    <name>AccountAdd</name>
    <message>
        <source>Pelmo Launcher did not receive a valid sign-in. Close this tab and try again.</source>
        <translation>Pelmo Launcher did not receive a valid sign-in. Close this tab and try again.</translation>
    </message>
    <message>
        <source>Sign-in failed</source>
        <translation>Sign-in failed</translation>
    </message>
    <message>
        <source>You can close this tab and go back to Pelmo Launcher.</source>
        <translation>You can close this tab and go back to Pelmo Launcher.</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Signed in</translation>
    </message>
    <message>
        <source>Finish signing in in your browser — this page will change when it is done.</source>
        <translation>Finish signing in in your browser — this page will change when it is done.</translation>
    </message>
    <message>
        <source>Waiting for the sign-in</source>
        <translation>Waiting for the sign-in</translation>
    </message>
    <message>
        <source>This account has no game profile</source>
        <translation>This account has no game profile</translation>
    </message>
</context>
<context>
    <name>AccountAddDialog</name>
    <message>
        <source>Microsoft sign-in is not set up in this build (no application id)</source>
        <translation>Microsoft sign-in is not set up in this build (no application id)</translation>
    </message>
</context>
<context>
    <name>AccountButton</name>
    <message>
        <source>Switch account</source>
        <translation>Switch account</translation>
    </message>
</context>
<context>
    <name>AccountDetailsPanel</name>
    <message>
        <source>Delete account</source>
        <translation>Delete account</translation>
    </message>
    <message>
        <source>Delete from Pelmo Launcher</source>
        <translation>Delete from Pelmo Launcher</translation>
    </message>
</context>
<context>
    <name>AccountHeaderBand</name>
    <message>
        <source>Microsoft (auth service)</source>
        <translation>Microsoft (auth service)</translation>
    </message>
    <message>
        <source>%1 (third-party Yggdrasil)</source>
        <translation>%1 (third-party Yggdrasil)</translation>
    </message>
    <message>
        <source>No auth service (offline account)</source>
        <translation>No auth service (offline account)</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Never</translation>
    </message>
    <message>
        <source>Switch account</source>
        <translation>Switch account</translation>
    </message>
</context>
<context>
    <name>AccountNotices</name>
    <message>
        <source>The stored accounts in %1 could not be read (%2). The file was kept as %3.</source>
        <translation>The stored accounts in %1 could not be read (%2). The file was kept as %3.</translation>
    </message>
    <message>
        <source>The stored accounts in %1 could not be read (%2) and could not be moved aside (%3).</source>
        <translation>The stored accounts in %1 could not be read (%2) and could not be moved aside (%3).</translation>
    </message>
    <message>
        <source>The stored accounts in %1 could not be read (%2). The file is a link and stays as it is; no account is saved there until it can be read.</source>
        <translation>The stored accounts in %1 could not be read (%2). The file is a link and stays as it is; no account is saved there until it can be read.</translation>
    </message>
    <message>
        <source>The stored accounts in %1 could not be read (%2). The folder is a link that cannot be reached, such as a drive that is not plugged in; it stays as it is and no account is saved there until it can be reached.</source>
        <translation>The stored accounts in %1 could not be read (%2). The folder is a link that cannot be reached, such as a drive that is not plugged in; it stays as it is and no account is saved there until it can be reached.</translation>
    </message>
</context>
<context>
    <name>AccountSwitcherPopup</name>
    <message>
        <source>Add account</source>
        <translation>Add account</translation>
    </message>
</context>
<context>
    <name>AccountView</name>
    <message>
        <source>Account details</source>
        <translation>Account details</translation>
    </message>
    <message>
        <source>The account %1 could not be deleted: %2</source>
        <translation>The account %1 could not be deleted: %2</translation>
    </message>
</context>
<context>
    <name>ActionBarContent</name>
    <message>
        <source>Add account</source>
        <translation>Add account</translation>
    </message>
    <message>
        <source>Browse content</source>
        <translation>Browse content</translation>
    </message>
    <message>
        <source>New instance</source>
        <translation>New instance</translation>
    </message>
</context>
<context>
    <name>ActivityBand</name>
    <message>
        <source>Less</source>
        <translation>Less</translation>
    </message>
    <message>
        <source>More</source>
        <translation>More</translation>
    </message>
    <message numerus="yes">
        <source>Launched this account %n times in the past year</source>
        <translation>
            <numerusform>Launched this account %n time in the past year</numerusform>
            <numerusform>Launched this account %n times in the past year</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AddAccountDialog</name>
    <message>
        <source>Sign in</source>
        <translation>Sign in</translation>
    </message>
    <message>
        <source>Microsoft</source>
        <translation>Microsoft</translation>
    </message>
    <message>
        <source>External</source>
        <translation>External</translation>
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
        <translation>Another copy of Pelmo Launcher is running on the data folder %1. Close it before you start the launcher again.</translation>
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
        <translation>“%1” cannot be launched or set up: its instance.toml does not load. %2 Open its folder to mend the file, or delete the instance.</translation>
    </message>
</context>
<context>
    <name>BrowserSignInPanel</name>
    <message>
        <source>Clicking &quot;Log in&quot; opens your browser to sign in. You can also </source>
        <translation>Clicking &quot;Log in&quot; opens your browser to sign in. You can also </translation>
    </message>
    <message>
        <source>copy the link</source>
        <translation>copy the link</translation>
    </message>
    <message>
        <source> and paste it into the browser. To finish signing in on another device, </source>
        <translation> and paste it into the browser. To finish signing in on another device, </translation>
    </message>
    <message>
        <source>use a device code</source>
        <translation>use a device code</translation>
    </message>
    <message>
        <source> instead.</source>
        <translation> instead.</translation>
    </message>
    <message>
        <source>Login link:</source>
        <translation>Login link:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Log in</translation>
    </message>
</context>
<context>
    <name>CancelLaunchButton</name>
    <message>
        <source>Cancel launch</source>
        <translation>Cancel launch</translation>
    </message>
</context>
<context>
    <name>CapeSection</name>
    <message>
        <source>Select cape</source>
        <translation>Select cape</translation>
    </message>
    <message>
        <source>The cape could not be changed: %1</source>
        <translation>The cape could not be changed: %1</translation>
    </message>
</context>
<context>
    <name>CapeTile</name>
    <message>
        <source>No cape</source>
        <translation>No cape</translation>
    </message>
</context>
<context>
    <name>CommandPalette</name>
    <message>
        <source>Launch instance</source>
        <translation>Launch instance</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Commands</translation>
    </message>
    <message>
        <source>Search on CurseForge</source>
        <translation>Search on CurseForge</translation>
    </message>
    <message>
        <source>Search on Modrinth</source>
        <translation>Search on Modrinth</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Switch to</source>
        <translation>Switch to</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Launch</source>
        <comment>start the game</comment>
        <translation>Launch</translation>
    </message>
</context>
<context>
    <name>CommonTexts</name>
    <message>
        <source>[Disabled] </source>
        <translation>[Disabled] </translation>
    </message>
</context>
<context>
    <name>ConnectionProblemPanel</name>
    <message>
        <source>Connection problem (%1): %2</source>
        <translation>Connection problem (%1): %2</translation>
    </message>
    <message>
        <source>Something went wrong with the connection. Please start over.</source>
        <translation>Something went wrong with the connection. Please start over.</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>Start over</translation>
    </message>
</context>
<context>
    <name>ContentBrowsePage</name>
    <message>
        <source>No results match the current filter</source>
        <translation>No results match the current filter</translation>
    </message>
    <message>
        <source>Try adjusting keywords or filters and search again</source>
        <translation>Try adjusting keywords or filters and search again</translation>
    </message>
</context>
<context>
    <name>ContentDetailsPage</name>
    <message>
        <source>Mod info</source>
        <translation>Mod info</translation>
    </message>
    <message>
        <source>Resource pack info</source>
        <translation>Resource pack info</translation>
    </message>
    <message>
        <source>Modpack info</source>
        <translation>Modpack info</translation>
    </message>
</context>
<context>
    <name>ContentDetailsPanel</name>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Download</source>
        <comment>download the project</comment>
        <translation>Download</translation>
    </message>
    <message>
        <source>The modpack was saved to %1</source>
        <translation>The modpack was saved to %1</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Show in folder</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favorites</translation>
    </message>
</context>
<context>
    <name>ContentFilterBar</name>
    <message>
        <source>Previous versions</source>
        <translation>Previous versions</translation>
    </message>
    <message>
        <source>Next versions</source>
        <translation>Next versions</translation>
    </message>
</context>
<context>
    <name>ContentItemRow</name>
    <message>
        <source>Play %1</source>
        <comment>start the game in this world</comment>
        <translation>Play %1</translation>
    </message>
    <message>
        <source>%1 in favorites</source>
        <translation>%1 in favorites</translation>
    </message>
    <message>
        <source>Show %1 in folder</source>
        <translation>Show %1 in folder</translation>
    </message>
    <message>
        <source>Open web page of %1</source>
        <translation>Open web page of %1</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Remove %1</translation>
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
        <translation>Category</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favorites</translation>
    </message>
    <message>
        <source>Search mods...</source>
        <translation>Search mods...</translation>
    </message>
    <message>
        <source>Search resource packs...</source>
        <translation>Search resource packs...</translation>
    </message>
    <message>
        <source>Search modpacks...</source>
        <translation>Search modpacks...</translation>
    </message>
    <message>
        <source>Adventure &amp; RPG</source>
        <comment>mods category</comment>
        <translation>Adventure &amp; RPG</translation>
    </message>
    <message>
        <source>Adventure &amp; RPG</source>
        <comment>modpack category</comment>
        <translation>Adventure &amp; RPG</translation>
    </message>
    <message>
        <source>Lightweight</source>
        <comment>CurseForge modpack category</comment>
        <translation>Lightweight</translation>
    </message>
    <message>
        <source>Lightweight</source>
        <comment>Modrinth modpack category</comment>
        <translation>Lightweight</translation>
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
        <translation>FTB Modpacks</translation>
    </message>
    <message>
        <source>Utility &amp; QoL</source>
        <translation>Utility &amp; QoL</translation>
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
        <translation>Armor, Tools &amp; Weapons</translation>
    </message>
    <message>
        <source>Bug Fixes</source>
        <translation>Bug Fixes</translation>
    </message>
    <message>
        <source>Cosmetic</source>
        <translation>Cosmetic</translation>
    </message>
    <message>
        <source>Library &amp; API</source>
        <translation>Library &amp; API</translation>
    </message>
    <message>
        <source>Magic</source>
        <translation>Magic</translation>
    </message>
    <message>
        <source>Maps &amp; Info</source>
        <translation>Maps &amp; Info</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Food</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Miscellaneous</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Performance</translation>
    </message>
    <message>
        <source>Redstone</source>
        <translation>Redstone</translation>
    </message>
    <message>
        <source>Server Utility</source>
        <translation>Server Utility</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Storage</translation>
    </message>
    <message>
        <source>Technology</source>
        <translation>Technology</translation>
    </message>
    <message>
        <source>World Generation</source>
        <translation>World Generation</translation>
    </message>
    <message>
        <source>Adventure</source>
        <translation>Adventure</translation>
    </message>
    <message>
        <source>Cursed</source>
        <translation>Cursed</translation>
    </message>
    <message>
        <source>Decoration</source>
        <translation>Decoration</translation>
    </message>
    <message>
        <source>Economy</source>
        <translation>Economy</translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation>Equipment</translation>
    </message>
    <message>
        <source>Game Mechanics</source>
        <translation>Game Mechanics</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Library</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Management</translation>
    </message>
    <message>
        <source>Minigame</source>
        <translation>Minigame</translation>
    </message>
    <message>
        <source>Mobs</source>
        <translation>Mobs</translation>
    </message>
    <message>
        <source>Optimization</source>
        <translation>Optimization</translation>
    </message>
    <message>
        <source>Social</source>
        <translation>Social</translation>
    </message>
    <message>
        <source>Transportation</source>
        <translation>Transportation</translation>
    </message>
    <message>
        <source>Utility</source>
        <translation>Utility</translation>
    </message>
    <message>
        <source>Animated</source>
        <translation>Animated</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Blocks</translation>
    </message>
    <message>
        <source>Crafted</source>
        <translation>Crafted</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Environment</translation>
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
        <translation>Items</translation>
    </message>
    <message>
        <source>Mod Support</source>
        <translation>Mod Support</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>Modern</translation>
    </message>
    <message>
        <source>Photorealistic</source>
        <translation>Photorealistic</translation>
    </message>
    <message>
        <source>Semi-Realistic</source>
        <translation>Semi-Realistic</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>Themed</source>
        <translation>Themed</translation>
    </message>
    <message>
        <source>Traditional</source>
        <translation>Traditional</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Weather</translation>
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
        <translation>Classic</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>Medieval</source>
        <translation>Medieval</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Pixel Art</source>
        <translation>Pixel Art</translation>
    </message>
    <message>
        <source>Combat PvP</source>
        <translation>Combat PvP</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Exploration</source>
        <translation>Exploration</translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation>Extra Large</translation>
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
        <translation>Map-Based</translation>
    </message>
    <message>
        <source>Multiplayer</source>
        <translation>Multiplayer</translation>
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
        <translation>Challenging</translation>
    </message>
    <message>
        <source>Combat</source>
        <translation>Combat</translation>
    </message>
</context>
<context>
    <name>ContentPager</name>
    <message>
        <source>Previous page</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Next page</translation>
    </message>
</context>
<context>
    <name>ContentSearchPane</name>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
</context>
<context>
    <name>ContentSourceIcon</name>
    <message>
        <source>Installed</source>
        <translation>Installed</translation>
    </message>
</context>
<context>
    <name>CopyableText</name>
    <message>
        <source>Copied!</source>
        <translation>Copied!</translation>
    </message>
</context>
<context>
    <name>CreateInstance</name>
    <message>
        <source>Unnamed instance</source>
        <translation>Unnamed instance</translation>
    </message>
</context>
<context>
    <name>CreateInstanceDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Select a Minecraft version first</source>
        <translation>Select a Minecraft version first</translation>
    </message>
    <message>
        <source>Click to select a mod loader version</source>
        <translation>Click to select a mod loader version</translation>
    </message>
    <message>
        <source>Selected %1</source>
        <translation>Selected %1</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Set background image</source>
        <translation>Set background image</translation>
    </message>
    <message>
        <source>Remove image</source>
        <translation>Remove image</translation>
    </message>
    <message>
        <source>Use instance background as launcher background</source>
        <translation>Use instance background as launcher background</translation>
    </message>
    <message>
        <source>Version settings</source>
        <translation>Version settings</translation>
    </message>
    <message>
        <source>Mod loader</source>
        <translation>Mod loader</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Loader version</source>
        <translation>Loader version</translation>
    </message>
    <message>
        <source>Creating...</source>
        <translation>Creating...</translation>
    </message>
    <message>
        <source>Create instance</source>
        <translation>Create instance</translation>
    </message>
    <message>
        <source>Could not create the instance: %1</source>
        <translation>Could not create the instance: %1</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rename</translation>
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
        <translation>Select Minecraft version</translation>
    </message>
    <message>
        <source>Select mod loader</source>
        <translation>Select mod loader</translation>
    </message>
    <message>
        <source>Create new instance</source>
        <translation>Create new instance</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>DataFolderLock</name>
    <message>
        <source>Two copies of Pelmo Launcher are no longer prevented from using the data folder %1 at once: its lock file %2 cannot be used (%3), nor its stand-in %4 (%5).</source>
        <translation>Two copies of Pelmo Launcher are no longer prevented from using the data folder %1 at once: its lock file %2 cannot be used (%3), nor its stand-in %4 (%5).</translation>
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
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>Confirm delete</translation>
    </message>
    <message>
        <source>Confirm reset</source>
        <translation>Confirm reset</translation>
    </message>
</context>
<context>
    <name>DesktopPrograms</name>
    <message>
        <source>Nothing could be opened: %1 is not installed.</source>
        <translation>Nothing could be opened: %1 is not installed.</translation>
    </message>
    <message>
        <source>Nothing could be opened: %1 reported an error.</source>
        <translation>Nothing could be opened: %1 reported an error.</translation>
    </message>
</context>
<context>
    <name>DeviceCodePanel</name>
    <message>
        <source>%1 min %2 sec</source>
        <translation>%1 min %2 sec</translation>
    </message>
    <message>
        <source>Open a web page on any device — </source>
        <translation>Open a web page on any device — </translation>
    </message>
    <message>
        <source>, enter the device code below and sign in. It expires in %1.</source>
        <translation>, enter the device code below and sign in. It expires in %1.</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>Click here</translation>
    </message>
    <message>
        <source> to sign in with your browser instead.</source>
        <translation> to sign in with your browser instead.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <comment>time left</comment>
        <translation>%1 sec</translation>
    </message>
</context>
<context>
    <name>DialogLayer</name>
    <message>
        <source>To launch the game, you must have added at least one account</source>
        <translation>To launch the game, you must have added at least one account</translation>
    </message>
    <message>
        <source>To launch the game, you must have added at least one Microsoft account</source>
        <translation>To launch the game, you must have added at least one Microsoft account</translation>
    </message>
    <message>
        <source>Failed to refresh the account. Check your network connection and try again, or log in to the account again</source>
        <translation>Failed to refresh the account. Check your network connection and try again, or log in to the account again</translation>
    </message>
    <message>
        <source>Could not find a suitable Java runtime</source>
        <translation>Could not find a suitable Java runtime</translation>
    </message>
    <message>
        <source>You can set one manually in the instance settings</source>
        <translation>You can set one manually in the instance settings</translation>
    </message>
    <message>
        <source>是否确认删除存档「%1」？</source>
        <translation>Delete the save “%1”?</translation>
    </message>
    <message>
        <source>存档文件夹将永久删除，这是最后的反悔机会</source>
        <translation>The save folder will be deleted permanently — this is your last chance to change your mind</translation>
    </message>
    <message>
        <source>稍等一下...</source>
        <translation>Wait a moment…</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>Confirm delete</translation>
    </message>
    <message>
        <source>Delete the account「%1」?</source>
        <translation>Delete the account「%1」?</translation>
    </message>
    <message>
        <source>The locally stored credentials will be removed. The account itself is not affected</source>
        <translation>The locally stored credentials will be removed. The account itself is not affected</translation>
    </message>
    <message>
        <source>Wait a moment…</source>
        <translation>Wait a moment…</translation>
    </message>
    <message>
        <source>Confirm delete</source>
        <translation>Confirm delete</translation>
    </message>
    <message>
        <source>正在进行的任务将被中止，你确定要退出吗？</source>
        <translation>The task in progress will be aborted. Are you sure you want to quit?</translation>
    </message>
    <message>
        <source>最后的反悔机会</source>
        <translation>This is your last chance to change your mind</translation>
    </message>
    <message>
        <source>让我出去！</source>
        <translation>Let me out!</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Restart required</translation>
    </message>
    <message>
        <source>The launcher must restart before the new storage location is used.</source>
        <translation>The launcher must restart before the new storage location is used.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Restart now</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>Delete “%1”?</translation>
    </message>
    <message>
        <source>The file will be deleted permanently — this is your last chance to change your mind</source>
        <translation>The file will be deleted permanently — this is your last chance to change your mind</translation>
    </message>
    <message>
        <source>Could not delete: %1</source>
        <translation>Could not delete: %1</translation>
    </message>
    <message>
        <source>The launcher must restart before the new storage location %1 is used.</source>
        <translation>The launcher must restart before the new storage location %1 is used.</translation>
    </message>
</context>
<context>
    <name>DownloadDescriptionPage</name>
    <message>
        <source>Download the Pelmo Ravlet extension</source>
        <translation>Download the Pelmo Ravlet extension</translation>
    </message>
    <message>
        <source>The Pelmo Ravlet extension is built on EasyTier and implements the Scaffolding protocol, so it can play together with many other launchers, HMCL included.</source>
        <translation>The Pelmo Ravlet extension is built on EasyTier and implements the Scaffolding protocol, so it can play together with many other launchers, HMCL included.</translation>
    </message>
    <message>
        <source>Pelmo Ravlet only uses P2P connections. Once the room is up, its members connect to each other directly; no third-party server relays your traffic. How well it works depends on the network conditions of everyone taking part.</source>
        <translation>Pelmo Ravlet only uses P2P connections. Once the room is up, its members connect to each other directly; no third-party server relays your traffic. How well it works depends on the network conditions of everyone taking part.</translation>
    </message>
    <message>
        <source>Please note that you must strictly obey all laws and regulations of your country and region throughout the whole multiplayer session.</source>
        <translation>Please note that you must strictly obey all laws and regulations of your country and region throughout the whole multiplayer session.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Start download</source>
        <translation>Start download</translation>
    </message>
    <message>
        <source>Rooms are not available in this build</source>
        <translation>Rooms are not available in this build</translation>
    </message>
</context>
<context>
    <name>DownloadProgressPage</name>
    <message>
        <source>Stop download</source>
        <translation>Stop download</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Try again</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Could not reach the server.</source>
        <translation>Could not reach the server.</translation>
    </message>
    <message>
        <source>The server answered with an error.</source>
        <translation>The server answered with an error.</translation>
    </message>
    <message>
        <source>The server&apos;s reply could not be read.</source>
        <translation>The server&apos;s reply could not be read.</translation>
    </message>
    <message>
        <source>A download failed.</source>
        <translation>A download failed.</translation>
    </message>
    <message>
        <source>Another installation or launch is still running.</source>
        <translation>Another installation or launch is still running.</translation>
    </message>
    <message>
        <source>A file could not be read or written.</source>
        <translation>A file could not be read or written.</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>The disk is read-only.</translation>
    </message>
    <message>
        <source>No suitable Java runtime was found.</source>
        <translation>No suitable Java runtime was found.</translation>
    </message>
    <message>
        <source>The mod loader could not be installed.</source>
        <translation>The mod loader could not be installed.</translation>
    </message>
    <message>
        <source>The instance&apos;s files are damaged or incomplete.</source>
        <translation>The instance&apos;s files are damaged or incomplete.</translation>
    </message>
    <message>
        <source>The instance no longer exists.</source>
        <translation>The instance no longer exists.</translation>
    </message>
    <message>
        <source>The account&apos;s sign-in could not be renewed.</source>
        <translation>The account&apos;s sign-in could not be renewed.</translation>
    </message>
    <message>
        <source>The launch was cancelled.</source>
        <translation>The launch was cancelled.</translation>
    </message>
    <message>
        <source>The world map could not be drawn.</source>
        <translation>The world map could not be drawn.</translation>
    </message>
    <message>
        <source>Something went wrong.</source>
        <translation>Something went wrong.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The sign-in was declined.</source>
        <translation>The sign-in was declined.</translation>
    </message>
    <message>
        <source>The sign-in code has expired or is not valid. Try again.</source>
        <translation>The sign-in code has expired or is not valid. Try again.</translation>
    </message>
    <message>
        <source>This profile is no longer available.</source>
        <translation>This profile is no longer available.</translation>
    </message>
    <message>
        <source>No version of this project suits the instance.</source>
        <translation>No version of this project suits the instance.</translation>
    </message>
    <message>
        <source>This file could not be read.</source>
        <translation>This file could not be read.</translation>
    </message>
    <message>
        <source>The stored accounts file could not be read or written.</source>
        <translation>The stored accounts file could not be read or written.</translation>
    </message>
    <message>
        <source>A web address is not valid.</source>
        <translation>A web address is not valid.</translation>
    </message>
    <message>
        <source>The request was cancelled.</source>
        <translation>The request was cancelled.</translation>
    </message>
    <message>
        <source>This project could not be found.</source>
        <translation>This project could not be found.</translation>
    </message>
    <message>
        <source>An archive could not be unpacked.</source>
        <translation>An archive could not be unpacked.</translation>
    </message>
    <message>
        <source>This game version is not in the version list.</source>
        <translation>This game version is not in the version list.</translation>
    </message>
    <message>
        <source>The game could not be installed.</source>
        <translation>The game could not be installed.</translation>
    </message>
    <message>
        <source>The installation stopped before it finished.</source>
        <translation>The installation stopped before it finished.</translation>
    </message>
    <message>
        <source>The game could not be started.</source>
        <translation>The game could not be started.</translation>
    </message>
    <message>
        <source>The launch stopped before it finished.</source>
        <translation>The launch stopped before it finished.</translation>
    </message>
    <message>
        <source>Another sign-in is still running.</source>
        <translation>Another sign-in is still running.</translation>
    </message>
    <message>
        <source>The sign-in stopped before it finished.</source>
        <translation>The sign-in stopped before it finished.</translation>
    </message>
    <message>
        <source>This account no longer exists.</source>
        <translation>This account no longer exists.</translation>
    </message>
    <message>
        <source>The Pelmo Ravlet extension could not be loaded.</source>
        <translation>The Pelmo Ravlet extension could not be loaded.</translation>
    </message>
    <message>
        <source>The Pelmo Ravlet extension reported an error.</source>
        <translation>The Pelmo Ravlet extension reported an error.</translation>
    </message>
    <message>
        <source>The server stopped answering.</source>
        <translation>The server stopped answering.</translation>
    </message>
    <message>
        <source>The server took too long to answer.</source>
        <translation>The server took too long to answer.</translation>
    </message>
    <message>
        <source>The connection to the server was cut.</source>
        <translation>The connection to the server was cut.</translation>
    </message>
</context>
<context>
    <name>FailureNotice</name>
    <message>
        <source>Try again</source>
        <translation>Try again</translation>
    </message>
</context>
<context>
    <name>GameView</name>
    <message>
        <source>Unreadable</source>
        <translation>Unreadable</translation>
    </message>
    <message>
        <source>Instance settings</source>
        <translation>Instance settings</translation>
    </message>
    <message>
        <source>Saves</source>
        <translation>Saves</translation>
    </message>
    <message>
        <source>Mods</source>
        <translation>Mods</translation>
    </message>
    <message>
        <source>Resource Packs</source>
        <translation>Resource Packs</translation>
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
        <translation>Mod info</translation>
    </message>
    <message>
        <source>Resource pack info</source>
        <translation>Resource pack info</translation>
    </message>
    <message>
        <source>Modpack info</source>
        <translation>Modpack info</translation>
    </message>
    <message>
        <source>Account details</source>
        <translation>Account details</translation>
    </message>
</context>
<context>
    <name>GlobeButton</name>
    <message>
        <source>Multiplayer</source>
        <translation>Multiplayer</translation>
    </message>
</context>
<context>
    <name>GuestRoomPage</name>
    <message>
        <source>Leave group</source>
        <translation>Leave group</translation>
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
        <source>Send the invite code below to your friends and remind them to enter it in the launcher to join the group.</source>
        <translation>Send the invite code below to your friends and remind them to enter it in the launcher to join the group.</translation>
    </message>
    <message>
        <source>Invite code (click to copy)</source>
        <translation>Invite code (click to copy)</translation>
    </message>
    <message>
        <source>Close connection</source>
        <translation>Close connection</translation>
    </message>
</context>
<context>
    <name>InstalledVersionLabel</name>
    <message>
        <source>Installed: %1</source>
        <translation>Installed: %1</translation>
    </message>
</context>
<context>
    <name>InstanceCard</name>
    <message>
        <source>Last played: </source>
        <translation>Last played: </translation>
    </message>
</context>
<context>
    <name>InstanceGroupHeader</name>
    <message>
        <source>Favorites</source>
        <translation>Favorites</translation>
    </message>
    <message>
        <source>All instances</source>
        <translation>All instances</translation>
    </message>
</context>
<context>
    <name>InstanceHeader</name>
    <message>
        <source>Repair game and launch</source>
        <translation>Repair game and launch</translation>
    </message>
    <message>
        <source>no instance selected!</source>
        <translation>no instance selected!</translation>
    </message>
    <message>
        <source>Minecraft version</source>
        <translation>Minecraft version</translation>
    </message>
    <message>
        <source>version</source>
        <translation>version</translation>
    </message>
    <message>
        <source>Last played date</source>
        <translation>Last played date</translation>
    </message>
    <message>
        <source>Play time</source>
        <translation>Play time</translation>
    </message>
    <message>
        <source>Saves</source>
        <translation>Saves</translation>
    </message>
    <message>
        <source>Mods</source>
        <translation>Mods</translation>
    </message>
    <message>
        <source>Resource packs</source>
        <translation>Resource packs</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Screenshots</translation>
    </message>
    <message>
        <source>Launch</source>
        <comment>start the game</comment>
        <translation>Launch</translation>
    </message>
    <message>
        <source>More launch options</source>
        <translation>More launch options</translation>
    </message>
    <message>
        <source>Open instance folder</source>
        <translation>Open instance folder</translation>
    </message>
    <message>
        <source>Delete instance</source>
        <translation>Delete instance</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favorites</translation>
    </message>
    <message>
        <source>Instance settings</source>
        <translation>Instance settings</translation>
    </message>
</context>
<context>
    <name>InstanceListEmptyState</name>
    <message>
        <source>No matching instances</source>
        <translation>No matching instances</translation>
    </message>
    <message>
        <source>Consider creating a new instance</source>
        <translation>Consider creating a new instance</translation>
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
        <translation>Play time</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>Last played</translation>
    </message>
    <message>
        <source>Ungrouped</source>
        <translation>Ungrouped</translation>
    </message>
    <message>
        <source>Mod loader</source>
        <translation>Mod loader</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Search...</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sort</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
</context>
<context>
    <name>InstanceRemoval</name>
    <message>
        <source>The instance is removed for good; it does not go to the trash.</source>
        <translation>The instance is removed for good; it does not go to the trash.</translation>
    </message>
    <message>
        <source>The game data goes to the trash, from where it can be restored.</source>
        <translation>The game data goes to the trash, from where it can be restored.</translation>
    </message>
    <message>
        <source>There is no trash for this folder: the game data is removed for good.</source>
        <translation>There is no trash for this folder: the game data is removed for good.</translation>
    </message>
    <message>
        <source>The launcher stopped before this instance was reset completely; part of its game data is left. Confirm to finish the reset.</source>
        <translation>The launcher stopped before this instance was reset completely; part of its game data is left. Confirm to finish the reset.</translation>
    </message>
    <message>
        <source>The launcher stopped before this instance was deleted completely; part of it is left. Confirm to finish the deletion.</source>
        <translation>The launcher stopped before this instance was deleted completely; part of it is left. Confirm to finish the deletion.</translation>
    </message>
    <message>
        <source>Moving %1 to the trash (%2 of %3)</source>
        <translation>Moving %1 to the trash (%2 of %3)</translation>
    </message>
    <message>
        <source>Removing %1 (%2 of %3). Entries removed so far: %4</source>
        <translation>Removing %1 (%2 of %3). Entries removed so far: %4</translation>
    </message>
    <message>
        <source>Left whole, as another disk or mount is there: %1.</source>
        <translation>Left whole, as another disk or mount is there: %1.</translation>
    </message>
    <message>
        <source>Links removed, what they point to is kept: %1.</source>
        <translation>Links removed, what they point to is kept: %1.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Stopped.</translation>
    </message>
    <message>
        <source>It did not finish (%1).</source>
        <translation>It did not finish (%1).</translation>
    </message>
    <message>
        <source>Entries moved to the trash: %1.</source>
        <translation>Entries moved to the trash: %1.</translation>
    </message>
    <message>
        <source>Entries removed: %1.</source>
        <translation>Entries removed: %1.</translation>
    </message>
    <message>
        <source>Still in the folder: %1.</source>
        <translation>Still in the folder: %1.</translation>
    </message>
    <message>
        <source>The instance %1 was deleted for good.</source>
        <translation>The instance %1 was deleted for good.</translation>
    </message>
    <message>
        <source>The game data of %1 was moved to the trash.</source>
        <translation>The game data of %1 was moved to the trash.</translation>
    </message>
    <message>
        <source>The game data of %1 was removed for good.</source>
        <translation>The game data of %1 was removed for good.</translation>
    </message>
    <message>
        <source>Stopping at the next entry…</source>
        <translation>Stopping at the next entry…</translation>
    </message>
    <message>
        <source>Partly removed: %1.</source>
        <translation>Partly removed: %1.</translation>
    </message>
    <message>
        <source>The instance %1 was a link to a folder elsewhere: only the link was removed, and the files it points to are kept.</source>
        <translation>The instance %1 was a link to a folder elsewhere: only the link was removed, and the files it points to are kept.</translation>
    </message>
    <message>
        <source>游戏时间：</source>
        <translation>Play time: </translation>
    </message>
    <message>
        <source>是否确认删除此实例？实例下存档、资源包、Mod 等文件也将永久丢失 (真的很久！)</source>
        <translation>Are you sure you want to delete this instance? Saves, resource packs, mods and the other files under it will be lost permanently (it really does take a while!)</translation>
    </message>
    <message>
        <source>The launcher stopped as it was about to reset this instance; nothing was removed. Confirm to reset it.</source>
        <translation>The launcher stopped as it was about to reset this instance; nothing was removed. Confirm to reset it.</translation>
    </message>
    <message>
        <source>The launcher stopped as it was about to delete this instance; nothing was removed. Confirm to delete it.</source>
        <translation>The launcher stopped as it was about to delete this instance; nothing was removed. Confirm to delete it.</translation>
    </message>
    <message>
        <source>The launcher cannot keep a record of this in its data folder (%1): if it is cut short, the next start will not know. Confirm to go on all the same.</source>
        <translation>The launcher cannot keep a record of this in its data folder (%1): if it is cut short, the next start will not know. Confirm to go on all the same.</translation>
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
        <translation>Instance settings</translation>
    </message>
    <message>
        <source>The settings of the instance %1 could not be saved (%2). Your changes are kept, and the launcher tries again.</source>
        <translation>The settings of the instance %1 could not be saved (%2). Your changes are kept, and the launcher tries again.</translation>
    </message>
</context>
<context>
    <name>InstanceSummaryCard</name>
    <message>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
</context>
<context>
    <name>InviteCodeField</name>
    <message>
        <source>Copied!</source>
        <translation>Copied!</translation>
    </message>
</context>
<context>
    <name>InviteCodePage</name>
    <message>
        <source>Enter the invite code your friend sent you to connect</source>
        <translation>Enter the invite code your friend sent you to connect</translation>
    </message>
    <message>
        <source>Invite code format: U/BBBB-AAAA-KKKK-AAAA</source>
        <translation>Invite code format: U/BBBB-AAAA-KKKK-AAAA</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Join</translation>
    </message>
    <message>
        <source>Invite code</source>
        <translation>Invite code</translation>
    </message>
</context>
<context>
    <name>JavaRuntimeEmptyRow</name>
    <message>
        <source>No installed Java runtimes detected</source>
        <translation>No installed Java runtimes detected</translation>
    </message>
    <message>
        <source>After enabling &quot;Auto-install Java runtime&quot;, Pelmo Launcher will automatically download the required Java from Mojang servers</source>
        <translation>After enabling &quot;Auto-install Java runtime&quot;, Pelmo Launcher will automatically download the required Java from Mojang servers</translation>
    </message>
</context>
<context>
    <name>JavaRuntimeErrorRow</name>
    <message>
        <source>Scan failed</source>
        <translation>Scan failed</translation>
    </message>
</context>
<context>
    <name>JavaScanRow</name>
    <message>
        <source>Scanning for installed Java runtimes</source>
        <translation>Scanning for installed Java runtimes</translation>
    </message>
</context>
<context>
    <name>JoiningPage</name>
    <message>
        <source>Trying to join the group...</source>
        <translation>Trying to join the group...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>LanScanPage</name>
    <message>
        <source>Start the game, open a single-player save and press ESC, then choose &quot;Open to LAN&quot;.</source>
        <translation>Start the game, open a single-player save and press ESC, then choose &quot;Open to LAN&quot;.</translation>
    </message>
    <message>
        <source>The room code appears once a Minecraft world has been found.</source>
        <translation>The room code appears once a Minecraft world has been found.</translation>
    </message>
    <message>
        <source>Scanning for LAN worlds...</source>
        <translation>Scanning for LAN worlds...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>LaunchView</name>
    <message>
        <source>Auth service</source>
        <translation>Auth service</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Profile name</translation>
    </message>
    <message>
        <source>Preparing download</source>
        <translation>Preparing download</translation>
    </message>
    <message>
        <source>Refreshing account</source>
        <translation>Refreshing account</translation>
    </message>
    <message>
        <source>Verifying game files</source>
        <translation>Verifying game files</translation>
    </message>
    <message>
        <source>Downloading game files %1 / %2</source>
        <translation>Downloading game files %1 / %2</translation>
    </message>
    <message>
        <source>Checking Java runtime</source>
        <translation>Checking Java runtime</translation>
    </message>
    <message>
        <source>Downloading Java %1/%2</source>
        <translation>Downloading Java %1/%2</translation>
    </message>
    <message>
        <source>Installing %1</source>
        <translation>Installing %1</translation>
    </message>
    <message>
        <source>Downloading %1 installer</source>
        <translation>Downloading %1 installer</translation>
    </message>
    <message>
        <source>Downloading dependencies</source>
        <translation>Downloading dependencies</translation>
    </message>
    <message>
        <source>Running %1 installer: %2</source>
        <translation>Running %1 installer: %2</translation>
    </message>
    <message>
        <source>Preparing to launch</source>
        <translation>Preparing to launch</translation>
    </message>
    <message>
        <source>Generating launch script</source>
        <translation>Generating launch script</translation>
    </message>
    <message>
        <source>Waiting for game process to start</source>
        <translation>Waiting for game process to start</translation>
    </message>
    <message>
        <source>Game started</source>
        <translation>Game started</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Preparing</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Search or type a command…</source>
        <translation>Search or type a command…</translation>
    </message>
</context>
<context>
    <name>MicrosoftErrorPanel</name>
    <message>
        <source>Login failed: %1</source>
        <translation>Login failed: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>MicrosoftProgressPanel</name>
    <message>
        <source>Preparing to log in</source>
        <translation>Preparing to log in</translation>
    </message>
    <message>
        <source>Requesting a device code</source>
        <translation>Requesting a device code</translation>
    </message>
    <message>
        <source>Getting the access token</source>
        <translation>Getting the access token</translation>
    </message>
    <message>
        <source>Signing in to Xbox</source>
        <translation>Signing in to Xbox</translation>
    </message>
    <message>
        <source>Verifying XSTS</source>
        <translation>Verifying XSTS</translation>
    </message>
    <message>
        <source>Getting the Minecraft access token</source>
        <translation>Getting the Minecraft access token</translation>
    </message>
    <message>
        <source>Getting the game profile</source>
        <translation>Getting the game profile</translation>
    </message>
    <message>
        <source>Saving the account</source>
        <translation>Saving the account</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ModLoaderChooser</name>
    <message>
        <source>No versions of this loader for this Minecraft version</source>
        <translation>No versions of this loader for this Minecraft version</translation>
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
        <translation>Consider downloading some mods from the internet</translation>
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
        <translation>Close</translation>
    </message>
    <message>
        <source>Hide window (connection stays open)</source>
        <translation>Hide window (connection stays open)</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Done!</translation>
    </message>
    <message>
        <source>Downloading the Pelmo Ravlet extension</source>
        <translation>Downloading the Pelmo Ravlet extension</translation>
    </message>
    <message>
        <source>Preparing to download the Pelmo Ravlet extension</source>
        <translation>Preparing to download the Pelmo Ravlet extension</translation>
    </message>
    <message>
        <source>The Pelmo Ravlet extension could not be downloaded</source>
        <translation>The Pelmo Ravlet extension could not be downloaded</translation>
    </message>
</context>
<context>
    <name>MultiplayerFrame</name>
    <message>
        <source>Multiplayer</source>
        <translation>Multiplayer</translation>
    </message>
</context>
<context>
    <name>MusicPanel</name>
    <message>
        <source>No music</source>
        <translation>No music</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Shuffle</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repeat</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Open music folder</source>
        <translation>Open music folder</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
</context>
<context>
    <name>NoAccountButton</name>
    <message>
        <source>Not logged in</source>
        <translation>Not logged in</translation>
    </message>
</context>
<context>
    <name>NoAccountCard</name>
    <message>
        <source>Add account</source>
        <translation>Add account</translation>
    </message>
    <message>
        <source>No account selected</source>
        <translation>No account selected</translation>
    </message>
</context>
<context>
    <name>NoCapesText</name>
    <message>
        <source>No capes available</source>
        <translation>No capes available</translation>
    </message>
</context>
<context>
    <name>NoLaunchesText</name>
    <message>
        <source>No launches recorded yet</source>
        <translation>No launches recorded yet</translation>
    </message>
</context>
<context>
    <name>NoticeDialog</name>
    <message>
        <source>Cancel launch</source>
        <translation>Cancel launch</translation>
    </message>
</context>
<context>
    <name>OfflineProfileForm</name>
    <message>
        <source>Log in without any auth service. Skins are usually invisible in multiplayer, and servers with online-mode enabled will not let you join.</source>
        <translation>Log in without any auth service. Skins are usually invisible in multiplayer, and servers with online-mode enabled will not let you join.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Username</translation>
    </message>
    <message>
        <source>Enable advanced settings</source>
        <translation>Enable advanced settings</translation>
    </message>
    <message>
        <source>UUID</source>
        <translation>UUID</translation>
    </message>
    <message>
        <source>The UUID you entered is not valid</source>
        <translation>The UUID you entered is not valid</translation>
    </message>
    <message>
        <source>The unique identifier of a Minecraft player</source>
        <translation>The unique identifier of a Minecraft player</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Create offline profile</source>
        <translation>Create offline profile</translation>
    </message>
    <message>
        <source>The profile could not be saved: %1</source>
        <translation>The profile could not be saved: %1</translation>
    </message>
</context>
<context>
    <name>OptionRows</name>
    <message>
        <source>Launch options</source>
        <translation>Launch options</translation>
    </message>
    <message>
        <source>Quit launcher after launching game</source>
        <translation>Quit launcher after launching game</translation>
    </message>
    <message>
        <source>The launcher will not attempt to verify or repair game files before launching</source>
        <translation>The launcher will not attempt to verify or repair game files before launching</translation>
    </message>
    <message>
        <source>Set background image</source>
        <translation>Set background image</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Remove image</source>
        <translation>Remove image</translation>
    </message>
    <message>
        <source>Background image darkness</source>
        <translation>Background image darkness</translation>
    </message>
    <message>
        <source>Use instance background as launcher background</source>
        <translation>Use instance background as launcher background</translation>
    </message>
    <message>
        <source>Selected %1</source>
        <translation>Selected %1</translation>
    </message>
    <message>
        <source>Enable instance-specific settings</source>
        <translation>Enable instance-specific settings</translation>
    </message>
    <message>
        <source>Window size</source>
        <translation>Window size</translation>
    </message>
    <message>
        <source>Initial game window size</source>
        <translation>Initial game window size</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Fullscreen</translation>
    </message>
    <message>
        <source>Skip game file check</source>
        <translation>Skip game file check</translation>
    </message>
    <message>
        <source>Auto-allocate memory</source>
        <translation>Auto-allocate memory</translation>
    </message>
    <message>
        <source>Manual memory allocation</source>
        <translation>Manual memory allocation</translation>
    </message>
    <message>
        <source>Manually set the maximum Java heap size. Takes effect when auto-allocation is disabled</source>
        <translation>Manually set the maximum Java heap size. Takes effect when auto-allocation is disabled</translation>
    </message>
    <message>
        <source>Advanced launch options</source>
        <translation>Advanced launch options</translation>
    </message>
    <message>
        <source>Java garbage collector</source>
        <translation>Java garbage collector</translation>
    </message>
    <message>
        <source>Extra JVM arguments</source>
        <translation>Extra JVM arguments</translation>
    </message>
    <message>
        <source>Appended after default JVM arguments</source>
        <translation>Appended after default JVM arguments</translation>
    </message>
    <message>
        <source>Extra game arguments</source>
        <translation>Extra game arguments</translation>
    </message>
    <message>
        <source>Additional arguments for the game</source>
        <translation>Additional arguments for the game</translation>
    </message>
    <message>
        <source>Extra class paths</source>
        <translation>Extra class paths</translation>
    </message>
    <message>
        <source>Separated by semicolons on Windows, colons on other systems</source>
        <translation>Separated by semicolons on Windows, colons on other systems</translation>
    </message>
    <message>
        <source>Execute before launch</source>
        <translation>Execute before launch</translation>
    </message>
    <message>
        <source>Added before the launch command</source>
        <translation>Added before the launch command</translation>
    </message>
    <message>
        <source>Wrap command</source>
        <translation>Wrap command</translation>
    </message>
    <message>
        <source>Added at the beginning of the launch command</source>
        <translation>Added at the beginning of the launch command</translation>
    </message>
    <message>
        <source>Execute after launch</source>
        <translation>Execute after launch</translation>
    </message>
    <message>
        <source>Added at the end of the launch script</source>
        <translation>Added at the end of the launch script</translation>
    </message>
    <message>
        <source>Ignore invalid Minecraft certificates</source>
        <translation>Ignore invalid Minecraft certificates</translation>
    </message>
    <message>
        <source>Adds -Dfml.ignoreInvalidMinecraftCertificates=true to JVM arguments</source>
        <translation>Adds -Dfml.ignoreInvalidMinecraftCertificates=true to JVM arguments</translation>
    </message>
    <message>
        <source>Ignore patch discrepancies</source>
        <translation>Ignore patch discrepancies</translation>
    </message>
    <message>
        <source>Adds -Dfml.ignorePatchDiscrepancies=true to JVM arguments</source>
        <translation>Adds -Dfml.ignorePatchDiscrepancies=true to JVM arguments</translation>
    </message>
    <message>
        <source>Delete instance</source>
        <translation>Delete instance</translation>
    </message>
    <message>
        <source>Deleting this instance will permanently lose all saves, resource packs, and other game data</source>
        <translation>Deleting this instance will permanently lose all saves, resource packs, and other game data</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memory</translation>
    </message>
    <message>
        <source>Update channel</source>
        <translation>Update channel</translation>
    </message>
    <message>
        <source>Data storage</source>
        <translation>Data storage</translation>
    </message>
    <message>
        <source>Manage installed Java runtimes</source>
        <translation>Manage installed Java runtimes</translation>
    </message>
    <message>
        <source>Disabling a Java installation prevents the launcher from using it to launch the game</source>
        <translation>Disabling a Java installation prevents the launcher from using it to launch the game</translation>
    </message>
    <message>
        <source>Follow system</source>
        <translation>Follow system</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Stable</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Beta</translation>
    </message>
    <message>
        <source>Updates are provided by your package manager</source>
        <translation>Updates are provided by your package manager</translation>
    </message>
    <message>
        <source>Launcher data</source>
        <translation>Launcher data</translation>
    </message>
    <message>
        <source>Minecraft install</source>
        <translation>Minecraft install</translation>
    </message>
    <message>
        <source>Instances and game data</source>
        <translation>Instances and game data</translation>
    </message>
    <message>
        <source>Basic settings</source>
        <translation>Basic settings</translation>
    </message>
    <message>
        <source>Background parallax</source>
        <translation>Background parallax</translation>
    </message>
    <message>
        <source>Background music</source>
        <translation>Background music</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Background image</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Follow system dark mode</source>
        <translation>Follow system dark mode</translation>
    </message>
    <message>
        <source>Uses Latte when the system is set to light mode, otherwise uses Mocha</source>
        <translation>Uses Latte when the system is set to light mode, otherwise uses Mocha</translation>
    </message>
    <message>
        <source>Custom background image</source>
        <translation>Custom background image</translation>
    </message>
    <message>
        <source>Select an image as the launcher background. Instance backgrounds take priority</source>
        <translation>Select an image as the launcher background. Instance backgrounds take priority</translation>
    </message>
    <message>
        <source>3D background camera movement</source>
        <translation>3D background camera movement</translation>
    </message>
    <message>
        <source>When disabled, the camera stops moving forward and the background stops updating after rendering, completely eliminating background overhead</source>
        <translation>When disabled, the camera stops moving forward and the background stops updating after rendering, completely eliminating background overhead</translation>
    </message>
    <message>
        <source>When disabled, the background no longer moves with the mouse</source>
        <translation>When disabled, the background no longer moves with the mouse</translation>
    </message>
    <message>
        <source>Enable background music</source>
        <translation>Enable background music</translation>
    </message>
    <message>
        <source>Play background music in the launcher.</source>
        <translation>Play background music in the launcher.</translation>
    </message>
    <message>
        <source>Resume on start</source>
        <translation>Resume on start</translation>
    </message>
    <message>
        <source>Resume the last track and its progress when the application starts.</source>
        <translation>Resume the last track and its progress when the application starts.</translation>
    </message>
    <message>
        <source>Audio visualizer</source>
        <translation>Audio visualizer</translation>
    </message>
    <message>
        <source>Show audio visualization at the bottom of the game page.</source>
        <translation>Show audio visualization at the bottom of the game page.</translation>
    </message>
    <message>
        <source>Pause on game launch</source>
        <translation>Pause on game launch</translation>
    </message>
    <message>
        <source>Automatically pause background music when the game finishes launching.</source>
        <translation>Automatically pause background music when the game finishes launching.</translation>
    </message>
    <message>
        <source>Open music folder</source>
        <translation>Open music folder</translation>
    </message>
    <message>
        <source>Place the music you want to play in this folder.</source>
        <translation>Place the music you want to play in this folder.</translation>
    </message>
    <message>
        <source>Master volume</source>
        <translation>Master volume</translation>
    </message>
    <message>
        <source>Master volume (window inactive)</source>
        <translation>Master volume (window inactive)</translation>
    </message>
    <message>
        <source>Download options</source>
        <translation>Download options</translation>
    </message>
    <message>
        <source>Max connections</source>
        <translation>Max connections</translation>
    </message>
    <message>
        <source>Limit the number of simultaneous connections to servers. Only applies to downloads during installation. Setting too high may reduce speed!</source>
        <translation>Limit the number of simultaneous connections to servers. Only applies to downloads during installation. Setting too high may reduce speed!</translation>
    </message>
    <message>
        <source>Max download speed (B/s)</source>
        <translation>Max download speed (B/s)</translation>
    </message>
    <message>
        <source>Limit download speed. Only applies to downloads during installation. Must be greater than 1024 to take effect. Set to 0 to disable</source>
        <translation>Limit download speed. Only applies to downloads during installation. Must be greater than 1024 to take effect. Set to 0 to disable</translation>
    </message>
    <message>
        <source>Mirror servers</source>
        <translation>Mirror servers</translation>
    </message>
    <message>
        <source>Download game files from alternative sources</source>
        <translation>Download game files from alternative sources</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Use system proxy (requires app restart)</source>
        <translation>Use system proxy (requires app restart)</translation>
    </message>
    <message>
        <source>Currently only proxy via environment variables is supported</source>
        <translation>Currently only proxy via environment variables is supported</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accessibility</translation>
    </message>
    <message>
        <source>Release update reminder</source>
        <translation>Release update reminder</translation>
    </message>
    <message>
        <source>Show a reminder dialog when a Minecraft release is published</source>
        <translation>Show a reminder dialog when a Minecraft release is published</translation>
    </message>
    <message>
        <source>Snapshot update reminder</source>
        <translation>Snapshot update reminder</translation>
    </message>
    <message>
        <source>Show a reminder dialog when a Minecraft snapshot is published</source>
        <translation>Show a reminder dialog when a Minecraft snapshot is published</translation>
    </message>
    <message>
        <source>Auto-change game language</source>
        <translation>Auto-change game language</translation>
    </message>
    <message>
        <source>Set the game language to your launcher language on first launch</source>
        <translation>Set the game language to your launcher language on first launch</translation>
    </message>
    <message>
        <source>High contrast mode</source>
        <translation>High contrast mode</translation>
    </message>
    <message>
        <source>Enable high contrast mode for the current theme (if available)</source>
        <translation>Enable high contrast mode for the current theme (if available)</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Submit feedback</source>
        <translation>Submit feedback</translation>
    </message>
    <message>
        <source>Open a GitHub Issue. Remember to upload launcher logs when reporting bugs</source>
        <translation>Open a GitHub Issue. Remember to upload launcher logs when reporting bugs</translation>
    </message>
    <message>
        <source>View source code</source>
        <translation>View source code</translation>
    </message>
    <message>
        <source>View the launcher source code on GitHub</source>
        <translation>View the launcher source code on GitHub</translation>
    </message>
    <message>
        <source>View launcher logs</source>
        <translation>View launcher logs</translation>
    </message>
    <message>
        <source>Open the launcher log folder. Please upload logs when reporting issues</source>
        <translation>Open the launcher log folder. Please upload logs when reporting issues</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Credits</translation>
    </message>
    <message>
        <source>The UI interaction style of Pelmo Launcher is inspired by %1</source>
        <translation>The UI interaction style of Pelmo Launcher is inspired by %1</translation>
    </message>
    <message>
        <source>The four built-in color schemes of Pelmo Launcher come from Catppuccin</source>
        <translation>The four built-in color schemes of Pelmo Launcher come from Catppuccin</translation>
    </message>
    <message>
        <source>BMCLAPI mirrors Minecraft downloads; it can be added to the mirror lists in config.toml to speed up downloads of some Minecraft resources</source>
        <translation>BMCLAPI mirrors Minecraft downloads; it can be added to the mirror lists in config.toml to speed up downloads of some Minecraft resources</translation>
    </message>
    <message>
        <source>Auto-install Java runtime</source>
        <translation>Auto-install Java runtime</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Auto update</source>
        <translation>Auto update</translation>
    </message>
    <message>
        <source>Automatically download and install updates when available</source>
        <translation>Automatically download and install updates when available</translation>
    </message>
    <message>
        <source>Controls how frequently the launcher receives updates</source>
        <translation>Controls how frequently the launcher receives updates</translation>
    </message>
    <message>
        <source>Open setup wizard</source>
        <translation>Open setup wizard</translation>
    </message>
    <message>
        <source>The setup wizard guides you through basic launcher settings</source>
        <translation>The setup wizard guides you through basic launcher settings</translation>
    </message>
    <message>
        <source>When enabled, the launcher will automatically download the appropriate Java runtime before launching. When disabled, only system-installed Java will be used</source>
        <translation>When enabled, the launcher will automatically download the appropriate Java runtime before launching. When disabled, only system-installed Java will be used</translation>
    </message>
    <message>
        <source>W</source>
        <comment>window width</comment>
        <translation>W</translation>
    </message>
    <message>
        <source>H</source>
        <comment>window height</comment>
        <translation>H</translation>
    </message>
    <message>
        <source>Limit the number of simultaneous connections to servers. Only applies to downloads during installation. Setting too high may reduce speed! Downloads use %1 at a time.</source>
        <translation>Limit the number of simultaneous connections to servers. Only applies to downloads during installation. Setting too high may reduce speed! Downloads use %1 at a time.</translation>
    </message>
    <message>
        <source>Reset instance</source>
        <translation>Reset instance</translation>
    </message>
    <message>
        <source>Resetting this instance will lose all saves, resource packs, and other game data. Only instance configuration will be preserved</source>
        <translation>Resetting this instance will lose all saves, resource packs, and other game data. Only instance configuration will be preserved</translation>
    </message>
</context>
<context>
    <name>OptionStepper</name>
    <message>
        <source>Increase %1</source>
        <translation>Increase %1</translation>
    </message>
    <message>
        <source>Decrease %1</source>
        <translation>Decrease %1</translation>
    </message>
</context>
<context>
    <name>OptionWindowSize</name>
    <message>
        <source>Window width</source>
        <translation>Window width</translation>
    </message>
    <message>
        <source>Window height</source>
        <translation>Window height</translation>
    </message>
</context>
<context>
    <name>OverlayHost</name>
    <message>
        <source>Close %1</source>
        <translation>Close %1</translation>
    </message>
</context>
<context>
    <name>PaletteEntryRow</name>
    <message>
        <source>Commands</source>
        <translation>Commands</translation>
    </message>
    <message>
        <source>Instances</source>
        <translation>Instances</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Search results</translation>
    </message>
    <message>
        <source>Launch instance</source>
        <translation>Launch instance</translation>
    </message>
    <message>
        <source>Create instance</source>
        <translation>Create instance</translation>
    </message>
    <message>
        <source>Add game profile</source>
        <translation>Add game profile</translation>
    </message>
    <message>
        <source>Search on Modrinth</source>
        <translation>Search on Modrinth</translation>
    </message>
    <message>
        <source>Search on CurseForge</source>
        <translation>Search on CurseForge</translation>
    </message>
    <message>
        <source>Modpack</source>
        <translation>Modpack</translation>
    </message>
    <message>
        <source>Resource Pack</source>
        <translation>Resource Pack</translation>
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
        <translation>by %1</translation>
    </message>
</context>
<context>
    <name>PaletteQueryPlaceholder</name>
    <message>
        <source>Select an instance to launch…</source>
        <translation>Select an instance to launch…</translation>
    </message>
    <message>
        <source>Search on CurseForge…</source>
        <translation>Search on CurseForge…</translation>
    </message>
    <message>
        <source>Search on Modrinth…</source>
        <translation>Search on Modrinth…</translation>
    </message>
    <message>
        <source>Search commands or instances…</source>
        <translation>Search commands or instances…</translation>
    </message>
</context>
<context>
    <name>PaletteSearchStatus</name>
    <message>
        <source>Type keywords to search on CurseForge</source>
        <translation>Type keywords to search on CurseForge</translation>
    </message>
    <message>
        <source>Type keywords to search on Modrinth</source>
        <translation>Type keywords to search on Modrinth</translation>
    </message>
    <message>
        <source>Search failed, please try again</source>
        <translation>Search failed, please try again</translation>
    </message>
    <message>
        <source>No matching results</source>
        <translation>No matching results</translation>
    </message>
</context>
<context>
    <name>PickedPicture</name>
    <message>
        <source>“%1” is not a picture the launcher can read, so the background image was not changed.</source>
        <translation>“%1” is not a picture the launcher can read, so the background image was not changed.</translation>
    </message>
    <message>
        <source>“%1” is damaged, incomplete or too large to show, so the background image was not changed.</source>
        <translation>“%1” is damaged, incomplete or too large to show, so the background image was not changed.</translation>
    </message>
    <message>
        <source>“%1” could not be copied (%2), so the background image was not changed.</source>
        <translation>“%1” could not be copied (%2), so the background image was not changed.</translation>
    </message>
</context>
<context>
    <name>PlayerList</name>
    <message>
        <source>Waiting for other players to join...</source>
        <translation>Waiting for other players to join...</translation>
    </message>
</context>
<context>
    <name>PlaylistPopover</name>
    <message>
        <source>Nothing here</source>
        <translation>Nothing here</translation>
    </message>
</context>
<context>
    <name>RecentActivitySection</name>
    <message>
        <source>Recent activity</source>
        <translation>Recent activity</translation>
    </message>
</context>
<context>
    <name>RecentLaunchRow</name>
    <message>
        <source>launched</source>
        <translation>launched</translation>
    </message>
</context>
<context>
    <name>ResourcePacksPage</name>
    <message>
        <source>Resource Packs</source>
        <translation>Resource Packs</translation>
    </message>
    <message>
        <source>Consider downloading some resource packs from the internet</source>
        <translation>Consider downloading some resource packs from the internet</translation>
    </message>
</context>
<context>
    <name>RoomChoicePage</name>
    <message>
        <source>How well multiplayer works depends on your network environment and the other participants&apos;. If it fails, try improving your NAT type, or connect to a network with IPv6 to make it more likely to succeed.</source>
        <translation>How well multiplayer works depends on your network environment and the other participants&apos;. If it fails, try improving your NAT type, or connect to a network with IPv6 to make it more likely to succeed.</translation>
    </message>
    <message>
        <source>Create a group</source>
        <translation>Create a group</translation>
    </message>
    <message>
        <source>Create a group and get an invite code</source>
        <translation>Create a group and get an invite code</translation>
    </message>
    <message>
        <source>Join a group</source>
        <translation>Join a group</translation>
    </message>
    <message>
        <source>Join with an invite code and enter the world</source>
        <translation>Join with an invite code and enter the world</translation>
    </message>
</context>
<context>
    <name>RoomManagerPage</name>
    <message>
        <source>Pelmo Ravlet cross-LAN multiplayer</source>
        <translation>Pelmo Ravlet cross-LAN multiplayer</translation>
    </message>
    <message>
        <source>Your network environment: %1</source>
        <translation>Your network environment: %1</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>SavesPage</name>
    <message>
        <source>Saves</source>
        <translation>Saves</translation>
    </message>
    <message>
        <source>No results match the current filter</source>
        <translation>No results match the current filter</translation>
    </message>
    <message>
        <source>Consider launching the game and creating some saves</source>
        <translation>Consider launching the game and creating some saves</translation>
    </message>
</context>
<context>
    <name>ScreenshotsPage</name>
    <message>
        <source>Loading...</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>No screenshots</source>
        <translation>No screenshots</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Previous screenshot</source>
        <translation>Previous screenshot</translation>
    </message>
    <message>
        <source>Next screenshot</source>
        <translation>Next screenshot</translation>
    </message>
    <message>
        <source>Close %1</source>
        <translation>Close %1</translation>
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
        <translation>Decrease</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Increase</translation>
    </message>
</context>
<context>
    <name>SettingsRowTitleMarker</name>
    <message>
        <source>Restore defaults</source>
        <translation>Restore defaults</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>Launch</translation>
    </message>
    <message>
        <source>Java</source>
        <translation>Java</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Appearance</translation>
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
        <translation>Accessibility</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>The new folder lies inside the current one, or around it</source>
        <translation>The new folder lies inside the current one, or around it</translation>
    </message>
    <message>
        <source>The new folder cannot be written</source>
        <translation>The new folder cannot be written</translation>
    </message>
    <message>
        <source>The new folder has too little free space</source>
        <translation>The new folder has too little free space</translation>
    </message>
    <message>
        <source>The new folder already holds an entry of the same name</source>
        <translation>The new folder already holds an entry of the same name</translation>
    </message>
    <message>
        <source>Moving the data failed: %1</source>
        <translation>Moving the data failed: %1</translation>
    </message>
    <message>
        <source>The data cannot move while a game or an installation runs</source>
        <translation>The data cannot move while a game or an installation runs</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Select an image</translation>
    </message>
    <message>
        <source>The settings could not be saved: %1 Your changes are kept, and the launcher tries again.</source>
        <translation>The settings could not be saved: %1 Your changes are kept, and the launcher tries again.</translation>
    </message>
    <message>
        <source>The settings file could not be read (%1). It was kept as %2, and the launcher starts with the default settings.</source>
        <translation>The settings file could not be read (%1). It was kept as %2, and the launcher starts with the default settings.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read (%2). The launcher uses the default settings in this run and leaves the file as it is.</source>
        <translation>The settings file %1 could not be read (%2). The launcher uses the default settings in this run and leaves the file as it is.</translation>
    </message>
    <message>
        <source>The storage locations file could not be read (%1). It was kept as %2; the launcher uses its default folders until you choose others.</source>
        <translation>The storage locations file could not be read (%1). It was kept as %2; the launcher uses its default folders until you choose others.</translation>
    </message>
    <message>
        <source>The storage locations file could not be read (%1) and could not be kept aside (%2). The launcher uses its default folders and does not write over the file.</source>
        <translation>The storage locations file could not be read (%1) and could not be kept aside (%2). The launcher uses its default folders and does not write over the file.</translation>
    </message>
    <message>
        <source>The move put off for later could not be read from %1 (%2). The file was kept as %3; choose the folder again to move it.</source>
        <translation>The move put off for later could not be read from %1 (%2). The file was kept as %3; choose the folder again to move it.</translation>
    </message>
    <message>
        <source>The move put off for later could not be read from %1 (%2) and could not be kept aside (%3). The file is left as it is.</source>
        <translation>The move put off for later could not be read from %1 (%2) and could not be kept aside (%3). The file is left as it is.</translation>
    </message>
    <message>
        <source>A move of the data to %1 was interrupted. It has now been completed.</source>
        <translation>A move of the data to %1 was interrupted. It has now been completed.</translation>
    </message>
    <message>
        <source>A move of the data to %1 was interrupted. The data is back in %2.</source>
        <translation>A move of the data to %1 was interrupted. The data is back in %2.</translation>
    </message>
    <message>
        <source>A move of the data was interrupted and could be neither completed nor undone: %1. Nothing was removed.</source>
        <translation>A move of the data was interrupted and could be neither completed nor undone: %1. Nothing was removed.</translation>
    </message>
    <message>
        <source>Left in the old place, as another disk or mount is there: %1</source>
        <translation>Left in the old place, as another disk or mount is there: %1</translation>
    </message>
</context>
<context>
    <name>SetupAccountStep</name>
    <message>
        <source>Account added!</source>
        <translation>Account added!</translation>
    </message>
    <message>
        <source>The following profile has been set as default. The launcher will use this profile to log in to the game when no profile is assigned to an instance</source>
        <translation>The following profile has been set as default. The launcher will use this profile to log in to the game when no profile is assigned to an instance</translation>
    </message>
</context>
<context>
    <name>SetupImportStep</name>
    <message>
        <source>Import instances</source>
        <translation>Import instances</translation>
    </message>
    <message>
        <source>Import previously played instances from other launchers to get started quickly</source>
        <translation>Import previously played instances from other launchers to get started quickly</translation>
    </message>
    <message>
        <source>If you&apos;re new to Minecraft, you can also create a blank instance with the latest version right away</source>
        <translation>If you&apos;re new to Minecraft, you can also create a blank instance with the latest version right away</translation>
    </message>
    <message>
        <source>Neither the release instance nor the snapshot instance could be created, so setup is not finished yet.</source>
        <translation>Neither the release instance nor the snapshot instance could be created, so setup is not finished yet.</translation>
    </message>
    <message>
        <source>The snapshot instance could not be created, so setup is not finished yet.</source>
        <translation>The snapshot instance could not be created, so setup is not finished yet.</translation>
    </message>
    <message>
        <source>The release instance could not be created, so setup is not finished yet.</source>
        <translation>The release instance could not be created, so setup is not finished yet.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>Skip and finish</source>
        <translation>Skip and finish</translation>
    </message>
</context>
<context>
    <name>SetupJavaStep</name>
    <message>
        <source>Java settings</source>
        <translation>Java settings</translation>
    </message>
    <message>
        <source>Pelmo Launcher can greatly simplify Java environment configuration. Enable &quot;Auto-install Java runtime&quot; to avoid manual installation!</source>
        <translation>Pelmo Launcher can greatly simplify Java environment configuration. Enable &quot;Auto-install Java runtime&quot; to avoid manual installation!</translation>
    </message>
    <message>
        <source>Note: Auto-installation of Java may not be available on the current platform. It is recommended to install Java manually and disable &quot;Auto-install Java runtime&quot;</source>
        <translation>Note: Auto-installation of Java may not be available on the current platform. It is recommended to install Java manually and disable &quot;Auto-install Java runtime&quot;</translation>
    </message>
</context>
<context>
    <name>SetupLanguageStep</name>
    <message>
        <source>Welcome</source>
        <translation>Welcome</translation>
    </message>
    <message>
        <source>Welcome to the first-run setup wizard!</source>
        <translation>Welcome to the first-run setup wizard!</translation>
    </message>
    <message>
        <source>Pelmo Launcher is highly customizable, but the complex settings might be overwhelming.</source>
        <translation>Pelmo Launcher is highly customizable, but the complex settings might be overwhelming.</translation>
    </message>
    <message>
        <source>This wizard will quickly walk you through some important settings so you can start playing right away.</source>
        <translation>This wizard will quickly walk you through some important settings so you can start playing right away.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
</context>
<context>
    <name>SetupLaunchOptionsStep</name>
    <message>
        <source>Game launch options</source>
        <translation>Game launch options</translation>
    </message>
    <message>
        <source>Here are some basic launch options. You can change more options later in Settings and instance-specific settings.</source>
        <translation>Here are some basic launch options. You can change more options later in Settings and instance-specific settings.</translation>
    </message>
</context>
<context>
    <name>SetupPaletteStep</name>
    <message>
        <source>Choose a color scheme</source>
        <translation>Choose a color scheme</translation>
    </message>
    <message>
        <source>Follow system dark mode</source>
        <translation>Follow system dark mode</translation>
    </message>
    <message>
        <source>Uses Latte when the system is set to light mode, otherwise uses Mocha</source>
        <translation>Uses Latte when the system is set to light mode, otherwise uses Mocha</translation>
    </message>
    <message>
        <source>Pelmo Launcher supports multiple color schemes. Pick one that suits your style.</source>
        <translation>Pelmo Launcher supports multiple color schemes. Pick one that suits your style.</translation>
    </message>
</context>
<context>
    <name>SetupStepTitle</name>
    <message>
        <source>%1, step %2 of %3</source>
        <translation>%1, step %2 of %3</translation>
    </message>
</context>
<context>
    <name>SetupStorageStep</name>
    <message>
        <source>Data storage</source>
        <translation>Data storage</translation>
    </message>
    <message>
        <source>Choose where Pelmo Launcher keeps its data. You can change this later in Settings.</source>
        <translation>Choose where Pelmo Launcher keeps its data. You can change this later in Settings.</translation>
    </message>
    <message>
        <source>Launcher data</source>
        <translation>Launcher data</translation>
    </message>
    <message>
        <source>Minecraft install</source>
        <translation>Minecraft install</translation>
    </message>
    <message>
        <source>Instances and game data</source>
        <translation>Instances and game data</translation>
    </message>
</context>
<context>
    <name>SetupView</name>
    <message>
        <source>Create instance with latest release</source>
        <translation>Create instance with latest release</translation>
    </message>
    <message>
        <source>Create instance with latest snapshot</source>
        <translation>Create instance with latest snapshot</translation>
    </message>
    <message>
        <source>Creating...</source>
        <translation>Creating...</translation>
    </message>
    <message>
        <source>An error occurred</source>
        <translation>An error occurred</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>First-run setup</source>
        <translation>First-run setup</translation>
    </message>
    <message>
        <source>Customize Pelmo Launcher to suit your preferences</source>
        <translation>Customize Pelmo Launcher to suit your preferences</translation>
    </message>
    <message>
        <source>Let&apos;s get started!</source>
        <translation>Let&apos;s get started!</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Next (Color scheme)</source>
        <translation>Next (Color scheme)</translation>
    </message>
    <message>
        <source>Next (Add account)</source>
        <translation>Next (Add account)</translation>
    </message>
    <message>
        <source>Next (Java settings)</source>
        <translation>Next (Java settings)</translation>
    </message>
    <message>
        <source>Next (Launch options)</source>
        <translation>Next (Launch options)</translation>
    </message>
    <message>
        <source>Next (Import instances)</source>
        <translation>Next (Import instances)</translation>
    </message>
    <message>
        <source>Microsoft (Official account)</source>
        <translation>Microsoft (Official account)</translation>
    </message>
    <message>
        <source>Yggdrasil (External login)</source>
        <translation>Yggdrasil (External login)</translation>
    </message>
    <message>
        <source>No auth service (Offline account)</source>
        <translation>No auth service (Offline account)</translation>
    </message>
    <message>
        <source>Launcher data</source>
        <translation>Launcher data</translation>
    </message>
    <message>
        <source>Minecraft install</source>
        <translation>Minecraft install</translation>
    </message>
    <message>
        <source>Instances and game data</source>
        <translation>Instances and game data</translation>
    </message>
    <message>
        <source>%1: the chosen folder lies inside the current one, or around it</source>
        <translation>%1: the chosen folder lies inside the current one, or around it</translation>
    </message>
    <message>
        <source>%1: the chosen folder overlaps the folder of other game data</source>
        <translation>%1: the chosen folder overlaps the folder of other game data</translation>
    </message>
    <message>
        <source>Could not save the storage locations: %1</source>
        <translation>Could not save the storage locations: %1</translation>
    </message>
    <message>
        <source>Could not move %1: %2</source>
        <translation>Could not move %1: %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Waiting for the new instance to be created…</source>
        <translation>Waiting for the new instance to be created…</translation>
    </message>
    <message>
        <source>Close %1</source>
        <translation>Close %1</translation>
    </message>
</context>
<context>
    <name>SetupWizard</name>
    <message>
        <source>Latest release</source>
        <translation>Latest release</translation>
    </message>
    <message>
        <source>Latest snapshot</source>
        <translation>Latest snapshot</translation>
    </message>
</context>
<context>
    <name>StorageFolderWindow</name>
    <message>
        <source>Launcher data</source>
        <translation>Launcher data</translation>
    </message>
    <message>
        <source>Minecraft install</source>
        <translation>Minecraft install</translation>
    </message>
    <message>
        <source>Instances and game data</source>
        <translation>Instances and game data</translation>
    </message>
    <message>
        <source>The folder %1 that you chose for this does not exist. If it is on a drive that is not connected, connect the drive and start the launcher again.</source>
        <translation>The folder %1 that you chose for this does not exist. If it is on a drive that is not connected, connect the drive and start the launcher again.</translation>
    </message>
    <message>
        <source>%1, which you chose for this, is a file, not a folder.</source>
        <translation>%1, which you chose for this, is a file, not a folder.</translation>
    </message>
    <message>
        <source>The folder %1 that you chose for this cannot be used: %2</source>
        <translation>The folder %1 that you chose for this cannot be used: %2</translation>
    </message>
    <message>
        <source>The folder could not be created: %1</source>
        <translation>The folder could not be created: %1</translation>
    </message>
    <message>
        <source>The new folder could not be saved: %1</source>
        <translation>The new folder could not be saved: %1</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 is not a folder.</translation>
    </message>
    <message>
        <source>Choose another folder…</source>
        <translation>Choose another folder…</translation>
    </message>
    <message>
        <source>Create it</source>
        <translation>Create it</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
</context>
<context>
    <name>StorageNotice</name>
    <message>
        <source>Moving the data to the new folder. The launcher restarts when it is done.</source>
        <translation>Moving the data to the new folder. The launcher restarts when it is done.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Moving the data to the new folder. The launcher closes when it is done.</source>
        <translation>Moving the data to the new folder. The launcher closes when it is done.</translation>
    </message>
</context>
<context>
    <name>TagRules</name>
    <message>
        <source>Last played: </source>
        <translation>Last played: </translation>
    </message>
    <message>
        <source>Survival</source>
        <translation>Survival</translation>
    </message>
    <message>
        <source>Creative</source>
        <translation>Creative</translation>
    </message>
    <message>
        <source>Adventure</source>
        <translation>Adventure</translation>
    </message>
    <message>
        <source>Spectator</source>
        <translation>Spectator</translation>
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
        <translation>Pelmo Launcher cannot start: it could not make a folder for its temporary files (%1).</translation>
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
        <translation>%1 sec</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 hr</source>
        <translation>%1 hr</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Just now</translation>
    </message>
    <message>
        <source>1 hour ago</source>
        <translation>1 hour ago</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Yesterday</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>Never played</source>
        <translation>Never played</translation>
    </message>
    <message>
        <source>%1/%2/%3</source>
        <translation>%1/%2/%3</translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>%n hour ago</numerusform>
            <numerusform>%n hours ago</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximize</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Music</translation>
    </message>
</context>
<context>
    <name>VersionChooser</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Version category</source>
        <translation>Version category</translation>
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
        <translation>Old versions</translation>
    </message>
</context>
<context>
    <name>VersionChooserEntry</name>
    <message>
        <source>Open wiki page</source>
        <translation>Open wiki page</translation>
    </message>
</context>
<context>
    <name>WeekdayLabel</name>
    <message>
        <source>Mon</source>
        <translation>Mon</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Wed</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Fri</translation>
    </message>
</context>
<context>
    <name>YggdrasilAuthServiceLine</name>
    <message>
        <source>Auth service: %1</source>
        <translation>Auth service: %1</translation>
    </message>
</context>
<context>
    <name>YggdrasilDescription</name>
    <message>
        <source>Sign in to a Minecraft account through a third-party Yggdrasil auth server — for skin sites, self-hosted auth servers and other unofficial account systems.</source>
        <translation>Sign in to a Minecraft account through a third-party Yggdrasil auth server — for skin sites, self-hosted auth servers and other unofficial account systems.</translation>
    </message>
</context>
<context>
    <name>YggdrasilErrorView</name>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>YggdrasilProfileChoice</name>
    <message>
        <source>This account has more than one profile — choose the ones to add</source>
        <translation>This account has more than one profile — choose the ones to add</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Add profiles</source>
        <translation>Add profiles</translation>
    </message>
    <message>
        <source>The profiles could not be saved: %1</source>
        <translation>The profiles could not be saved: %1</translation>
    </message>
</context>
<context>
    <name>YggdrasilProfileListRow</name>
    <message>
        <source> (added)</source>
        <translation> (added)</translation>
    </message>
</context>
<context>
    <name>YggdrasilProgressView</name>
    <message>
        <source>Please wait</source>
        <translation>Please wait</translation>
    </message>
</context>
<context>
    <name>YggdrasilSignInForm</name>
    <message>
        <source>Auth server address (API root)</source>
        <translation>Auth server address (API root)</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Username</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Verify and add profile</source>
        <translation>Verify and add profile</translation>
    </message>
</context>
</TS>
