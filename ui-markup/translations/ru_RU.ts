<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AboutFooter</name>
    <message>
        <source>Pelmo Launcher is not an official Minecraft product and is not approved or associated with Mojang Studios. &quot;Minecraft&quot; is a trademark of Mojang AB. Any use of the Minecraft brand in this project complies with the Mojang Studios </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brand and Asset Guidelines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright © the Pelmo Launcher developers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccountAddBridge</name>
    <message>
        <source>Pelmo Launcher did not receive a valid sign-in. Close this tab and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign-in failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can close this tab and go back to Pelmo Launcher.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish signing in in your browser — this page will change when it is done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for the sign-in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This account has no game profile</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccountAddDialog</name>
    <message>
        <source>Microsoft sign-in is not set up in this build (no application id)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccountButton</name>
    <message>
        <source>Switch account</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccountDetailsPanel</name>
    <message>
        <source>Delete account</source>
        <translation>Удалить аккаунт</translation>
    </message>
    <message>
        <source>Delete from Pelmo Launcher</source>
        <translation>Удалить из Pelmo Launcher</translation>
    </message>
</context>
<context>
    <name>AccountHeaderBand</name>
    <message>
        <source>Microsoft (auth service)</source>
        <translation>Microsoft (служба аутентификации)</translation>
    </message>
    <message>
        <source>%1 (third-party Yggdrasil)</source>
        <translation>%1 (сторонний Yggdrasil)</translation>
    </message>
    <message>
        <source>No auth service (offline account)</source>
        <translation>Нет службы аутентификации (офлайн-аккаунт)</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Никогда</translation>
    </message>
</context>
<context>
    <name>AccountSwitcherPopup</name>
    <message>
        <source>Add account</source>
        <translation>Добавить аккаунт</translation>
    </message>
</context>
<context>
    <name>AccountView</name>
    <message>
        <source>Account details</source>
        <translation>Данные аккаунта</translation>
    </message>
</context>
<context>
    <name>ActivityBand</name>
    <message>
        <source>Less</source>
        <translation>Меньше</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Больше</translation>
    </message>
    <message numerus="yes">
        <source>Launched this account %n times in the past year</source>
        <translation>
            <numerusform>Этот аккаунт запускался %n раз за год</numerusform>
            <numerusform>Этот аккаунт запускался %n раза за год</numerusform>
            <numerusform>Этот аккаунт запускался %n раз за год</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AddAccountDialog</name>
    <message>
        <source>Sign in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microsoft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BrowserSignInPanel</name>
    <message>
        <source>Clicking &quot;Log in&quot; opens your browser to sign in. You can also </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>copy the link</source>
        <translation>скопировать ссылку</translation>
    </message>
    <message>
        <source> and paste it into the browser. To finish signing in on another device, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>use a device code</source>
        <translation>используйте код устройства</translation>
    </message>
    <message>
        <source> instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login link:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log in</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CancelLaunchButton</name>
    <message>
        <source>Cancel launch</source>
        <translation>Отменить запуск</translation>
    </message>
</context>
<context>
    <name>CapeSection</name>
    <message>
        <source>Select cape</source>
        <translation>Выбрать плащ</translation>
    </message>
</context>
<context>
    <name>CommandPalette</name>
    <message>
        <source>Launch instance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search on CurseForge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search on Modrinth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launch</source>
        <comment>start the game</comment>
        <translation>Играть</translation>
    </message>
</context>
<context>
    <name>CommonTexts</name>
    <message>
        <source>[Disabled] </source>
        <translation>[Отключен] </translation>
    </message>
</context>
<context>
    <name>ConnectionProblemPanel</name>
    <message>
        <source>Connection problem (%1): %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something went wrong with the connection. Please start over.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start over</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ContentBrowsePage</name>
    <message>
        <source>No results match the current filter</source>
        <translation>Нет результатов, соответствующих текущему фильтру</translation>
    </message>
    <message>
        <source>Try adjusting keywords or filters and search again</source>
        <translation>Попробуйте изменить ключевые слова или фильтры и выполнить поиск снова</translation>
    </message>
</context>
<context>
    <name>ContentDetailsPage</name>
    <message>
        <source>Mod info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resource pack info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modpack info</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ContentDetailsPanel</name>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <comment>download the project</comment>
        <translation>Скачать</translation>
    </message>
</context>
<context>
    <name>ContentLabels</name>
    <message>
        <source>Loader</source>
        <translation>Загрузчик</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>Search mods...</source>
        <translation>Поиск модов...</translation>
    </message>
    <message>
        <source>Search resource packs...</source>
        <translation>Поиск ресурспаков...</translation>
    </message>
    <message>
        <source>Search modpacks...</source>
        <translation>Поиск модпаков...</translation>
    </message>
    <message>
        <source>Adventure &amp; RPG</source>
        <comment>mods category</comment>
        <translation>Приключения и RPG</translation>
    </message>
    <message>
        <source>Adventure &amp; RPG</source>
        <comment>modpack category</comment>
        <translation>Приключения и RPG</translation>
    </message>
    <message>
        <source>Lightweight</source>
        <comment>CurseForge modpack category</comment>
        <translation>Легковесные</translation>
    </message>
    <message>
        <source>Lightweight</source>
        <comment>Modrinth modpack category</comment>
        <translation>Легковесные</translation>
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
        <translation>Модпаки FTB</translation>
    </message>
    <message>
        <source>Utility &amp; QoL</source>
        <translation>Утилиты и QoL</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bug Fixes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cosmetic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library &amp; API</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maps &amp; Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Food</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Performance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redstone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Utility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Technology</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>World Generation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adventure</source>
        <translation>Приключение</translation>
    </message>
    <message>
        <source>Cursed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decoration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Economy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Mechanics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minigame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mobs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Social</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transportation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Utility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crafted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Environment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gameplay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GUI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mod Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photorealistic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semi-Realistic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Themed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traditional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weather</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cartoon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medieval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pixel Art</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combat PvP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exploration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardcore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horror</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map-Based</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiplayer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sci-Fi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skyblock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Challenging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combat</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CopyableText</name>
    <message>
        <source>Copied!</source>
        <translation>Скопировано!</translation>
    </message>
</context>
<context>
    <name>CreateInstanceBridge</name>
    <message>
        <source>Unnamed instance</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CreateInstanceDialog</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a Minecraft version first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to select a mod loader version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected %1</source>
        <translation>Выбрано: %1</translation>
    </message>
    <message>
        <source>Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set background image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use instance background as launcher background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mod loader</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loader version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating...</source>
        <translation>Создание...</translation>
    </message>
    <message>
        <source>Create instance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create the instance: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CreateInstanceHost</name>
    <message>
        <source>Select Minecraft version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select mod loader</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create new instance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeleteInstanceDialog</name>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceCodePanel</name>
    <message>
        <source>%1 min %2 sec</source>
        <translation>%1 мин %2 с</translation>
    </message>
    <message>
        <source>Open a web page on any device — </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, enter the device code below and sign in. It expires in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>Нажмите здесь</translation>
    </message>
    <message>
        <source> to sign in with your browser instead.</source>
        <translation>, чтобы вместо этого войти через браузер.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 sec</source>
        <comment>time left</comment>
        <translation>%1 с</translation>
    </message>
</context>
<context>
    <name>DialogLayer</name>
    <message>
        <source>To launch the game, you must have added at least one account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To launch the game, you must have added at least one Microsoft account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to refresh the account. Check your network connection and try again, or log in to the account again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not find a suitable Java runtime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can set one manually in the instance settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是否确认删除存档「%1」？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>存档文件夹将永久删除，这是最后的反悔机会</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>稍等一下...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the account「%1」?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The locally stored credentials will be removed. The account itself is not affected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait a moment…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在进行的任务将被中止，你确定要退出吗？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最后的反悔机会</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>让我出去！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The launcher must restart before the new storage location is used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloadDescriptionPage</name>
    <message>
        <source>Download the Pelmo Ravlet extension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Pelmo Ravlet extension is built on EasyTier and implements the Scaffolding protocol, so it can play together with many other launchers, HMCL included.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pelmo Ravlet only uses P2P connections. Once the room is up, its members connect to each other directly; no third-party server relays your traffic. How well it works depends on the network conditions of everyone taking part.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please note that you must strictly obey all laws and regulations of your country and region throughout the whole multiplayer session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start download</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloadProgressPage</name>
    <message>
        <source>Stop download</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameView</name>
    <message>
        <source>Add account</source>
        <translation>Добавить аккаунт</translation>
    </message>
    <message>
        <source>Browse content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New instance</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GlobeButton</name>
    <message>
        <source>Multiplayer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GuestRoomPage</name>
    <message>
        <source>Leave group</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HostBadge</name>
    <message>
        <source>Host</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HostRoomPage</name>
    <message>
        <source>Send the invite code below to your friends and remind them to enter it in the launcher to join the group.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invite code (click to copy)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close connection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InstalledVersionLabel</name>
    <message>
        <source>Installed: %1</source>
        <translation>Установлено: %1</translation>
    </message>
</context>
<context>
    <name>InstanceCard</name>
    <message>
        <source>Last played: </source>
        <translation>Последний запуск: </translation>
    </message>
</context>
<context>
    <name>InstanceConfirmBridge</name>
    <message>
        <source>游戏时间：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是否确认删除此实例？实例下存档、资源包、Mod 等文件也将永久丢失 (真的很久！)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InstanceGroupHeader</name>
    <message>
        <source>Favorites</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>All instances</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InstanceHeader</name>
    <message>
        <source>Repair game and launch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no instance selected!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minecraft version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last played date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves</source>
        <translation>Сохранения</translation>
    </message>
    <message>
        <source>Mods</source>
        <translation>Моды</translation>
    </message>
    <message>
        <source>Resource packs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launch</source>
        <comment>start the game</comment>
        <translation>Играть</translation>
    </message>
</context>
<context>
    <name>InstanceListEmptyState</name>
    <message>
        <source>No matching instances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consider creating a new instance</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InstanceListToolbar</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Play time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ungrouped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mod loader</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InstanceSettingsOverlay</name>
    <message>
        <source>Instance settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InviteCodeField</name>
    <message>
        <source>Copied!</source>
        <translation>Скопировано!</translation>
    </message>
</context>
<context>
    <name>InviteCodePage</name>
    <message>
        <source>Enter the invite code your friend sent you to connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invite code format: U/BBBB-AAAA-KKKK-AAAA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JavaRuntimeEmptyRow</name>
    <message>
        <source>No installed Java runtimes detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After enabling &quot;%1&quot;, Pelmo Launcher will automatically download the required Java from Mojang servers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JavaRuntimeErrorRow</name>
    <message>
        <source>Scan failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JavaScanRow</name>
    <message>
        <source>Scanning for installed Java runtimes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JoiningPage</name>
    <message>
        <source>Trying to join the group...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanScanPage</name>
    <message>
        <source>Start the game, open a single-player save and press ESC, then choose &quot;Open to LAN&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The room code appears once a Minecraft world has been found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanning for LAN worlds...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LaunchView</name>
    <message>
        <source>Auth service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refreshing account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verifying game files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading game files %1 / %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking Java runtime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading Java %1/%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installing %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading %1 installer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading dependencies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running %1 installer: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing to launch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generating launch script</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for game process to start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Search or type a command…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MicrosoftErrorPanel</name>
    <message>
        <source>Login failed: %1</source>
        <translation>Не удалось войти: %1</translation>
    </message>
</context>
<context>
    <name>MicrosoftProgressPanel</name>
    <message>
        <source>Preparing to log in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Requesting a device code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Getting the access token</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signing in to Xbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verifying XSTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Getting the Minecraft access token</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Getting the game profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving the account</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModLoaderChooser</name>
    <message>
        <source>No versions of this loader for this Minecraft version</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModpacksPage</name>
    <message>
        <source>Modpacks</source>
        <translation>Модпаки</translation>
    </message>
</context>
<context>
    <name>ModsPage</name>
    <message>
        <source>Mods</source>
        <translation>Моды</translation>
    </message>
    <message>
        <source>Consider downloading some mods from the internet</source>
        <translation>Попробуйте скачать моды из интернета</translation>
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
    <name>MultiplayerBridge</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide window (connection stays open)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading the Pelmo Ravlet extension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing to download the Pelmo Ravlet extension</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MusicPanel</name>
    <message>
        <source>No music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open music folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoAccountButton</name>
    <message>
        <source>Not logged in</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoAccountCard</name>
    <message>
        <source>Add account</source>
        <translation>Добавить аккаунт</translation>
    </message>
    <message>
        <source>No account selected</source>
        <translation>Аккаунт не выбран</translation>
    </message>
</context>
<context>
    <name>NoCapesText</name>
    <message>
        <source>No capes available</source>
        <translation>Доступных плащей нет</translation>
    </message>
</context>
<context>
    <name>NoLaunchesText</name>
    <message>
        <source>No launches recorded yet</source>
        <translation>Запусков пока нет</translation>
    </message>
</context>
<context>
    <name>NoticeDialog</name>
    <message>
        <source>Cancel launch</source>
        <translation type="unfinished">Отменить запуск</translation>
    </message>
</context>
<context>
    <name>OfflineProfileForm</name>
    <message>
        <source>Log in without any auth service. Skins are usually invisible in multiplayer, and servers with online-mode enabled will not let you join.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable advanced settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UUID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The UUID you entered is not valid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The unique identifier of a Minecraft player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create offline profile</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionRows</name>
    <message>
        <source>Launch options</source>
        <translation>Параметры запуска</translation>
    </message>
    <message>
        <source>Quit launcher after launching game</source>
        <translation>Закрывать лаунчер после запуска игры</translation>
    </message>
    <message>
        <source>The launcher will not attempt to verify or repair game files before launching</source>
        <translation>Лаунчер не будет проверять и восстанавливать файлы игры перед запуском</translation>
    </message>
    <message>
        <source>Set background image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background image darkness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use instance background as launcher background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected %1</source>
        <translation>Выбрано: %1</translation>
    </message>
    <message>
        <source>Enable instance-specific settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial game window size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip game file check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-allocate memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual memory allocation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manually set the maximum Java heap size. Takes effect when auto-allocation is disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced launch options</source>
        <translation>Дополнительные параметры запуска</translation>
    </message>
    <message>
        <source>Java garbage collector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra JVM arguments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appended after default JVM arguments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra game arguments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional arguments for the game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra class paths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separated by semicolons on Windows, colons on other systems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Execute before launch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added before the launch command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrap command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added at the beginning of the launch command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Execute after launch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added at the end of the launch script</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore invalid Minecraft certificates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adds -Dfml.ignoreInvalidMinecraftCertificates=true to JVM arguments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore patch discrepancies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adds -Dfml.ignorePatchDiscrepancies=true to JVM arguments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete instance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting this instance will permanently lose all saves, resource packs, and other game data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset instance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resetting this instance will lose all saves, resource packs, and other game data. Only instance configuration will be preserved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Память</translation>
    </message>
    <message>
        <source>Update channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data storage</source>
        <translation>Хранилище данных</translation>
    </message>
    <message>
        <source>Manage installed Java runtimes</source>
        <translation>Управление установленными средами Java</translation>
    </message>
    <message>
        <source>Disabling a Java installation prevents the launcher from using it to launch the game</source>
        <translation>Отключенная среда Java не будет использоваться лаунчером для запуска игры</translation>
    </message>
    <message>
        <source>Follow system</source>
        <translation>Как в системе</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Стабильный</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Бета</translation>
    </message>
    <message>
        <source>Launcher data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minecraft install</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instances and game data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic settings</source>
        <translation>Основные настройки</translation>
    </message>
    <message>
        <source>Background parallax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background music</source>
        <translation>Фоновая музыка</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Цветовая схема</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Фоновое изображение</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Громкость</translation>
    </message>
    <message>
        <source>Follow system dark mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uses Latte when the system is set to light mode, otherwise uses Mocha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom background image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an image as the launcher background. Instance backgrounds take priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D background camera movement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When disabled, the camera stops moving forward and the background stops updating after rendering, completely eliminating background overhead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When disabled, the background no longer moves with the mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable background music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play background music in the launcher.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume on start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume the last track and its progress when the application starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio visualizer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show audio visualization at the bottom of the game page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause on game launch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically pause background music when the game finishes launching.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open music folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place the music you want to play in this folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master volume (window inactive)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download options</source>
        <translation>Параметры загрузки</translation>
    </message>
    <message>
        <source>Max connections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit the number of simultaneous connections to servers. Only applies to downloads during installation. Setting too high may reduce speed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max download speed (B/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit download speed. Only applies to downloads during installation. Must be greater than 1024 to take effect. Set to 0 to disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror servers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download game files from alternative sources</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Прокси</translation>
    </message>
    <message>
        <source>Use system proxy (requires app restart)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currently only proxy via environment variables is supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Специальные возможности</translation>
    </message>
    <message>
        <source>Release update reminder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show a reminder dialog when a Minecraft release is published</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot update reminder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show a reminder dialog when a Minecraft snapshot is published</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-change game language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the game language to your launcher language on first launch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High contrast mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable high contrast mode for the current theme (if available)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Обратная связь</translation>
    </message>
    <message>
        <source>Submit feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a GitHub Issue. Remember to upload launcher logs when reporting bugs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View source code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View the launcher source code on GitHub</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View launcher logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the launcher log folder. Please upload logs when reporting issues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Благодарности</translation>
    </message>
    <message>
        <source>The UI interaction style of Pelmo Launcher is inspired by %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The four built-in color schemes of Pelmo Launcher come from Catppuccin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BMCLAPI mirrors Minecraft downloads; it can be added to the mirror lists in config.toml to speed up downloads of some Minecraft resources</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-install Java runtime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically download and install updates when available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updates are provided by your package manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controls how frequently the launcher receives updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open setup wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The setup wizard guides you through basic launcher settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When enabled, the launcher will automatically download the appropriate Java runtime before launching. When disabled, only system-installed Java will be used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W</source>
        <comment>window width</comment>
        <translation>Ш</translation>
    </message>
    <message>
        <source>H</source>
        <comment>window height</comment>
        <translation>В</translation>
    </message>
</context>
<context>
    <name>PaletteEntryRow</name>
    <message>
        <source>Commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launch instance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create instance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add game profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search on Modrinth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search on CurseForge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modpack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resource Pack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shader</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>by %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PaletteQueryPlaceholder</name>
    <message>
        <source>Select an instance to launch…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search on CurseForge…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search on Modrinth…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search commands or instances…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PaletteSearchStatus</name>
    <message>
        <source>Type keywords to search on CurseForge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type keywords to search on Modrinth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search failed, please try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No matching results</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayerList</name>
    <message>
        <source>Waiting for other players to join...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlaylistPopover</name>
    <message>
        <source>Nothing here</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecentActivitySection</name>
    <message>
        <source>Recent activity</source>
        <translation>Последняя активность</translation>
    </message>
</context>
<context>
    <name>RecentLaunchRow</name>
    <message>
        <source>launched</source>
        <translation>запустил</translation>
    </message>
</context>
<context>
    <name>ResourcePacksPage</name>
    <message>
        <source>Resource Packs</source>
        <translation>Ресурспаки</translation>
    </message>
    <message>
        <source>Consider downloading some resource packs from the internet</source>
        <translation>Попробуйте скачать ресурспаки из интернета</translation>
    </message>
</context>
<context>
    <name>RoomChoicePage</name>
    <message>
        <source>How well multiplayer works depends on your network environment and the other participants&apos;. If it fails, try improving your NAT type, or connect to a network with IPv6 to make it more likely to succeed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a group and get an invite code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join a group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join with an invite code and enter the world</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RoomManagerPage</name>
    <message>
        <source>Pelmo Ravlet cross-LAN multiplayer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your network environment: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SavesPage</name>
    <message>
        <source>Saves</source>
        <translation>Сохранения</translation>
    </message>
    <message>
        <source>No results match the current filter</source>
        <translation>Нет результатов, соответствующих текущему фильтру</translation>
    </message>
    <message>
        <source>Consider launching the game and creating some saves</source>
        <translation>Попробуйте запустить игру и создать сохранения</translation>
    </message>
</context>
<context>
    <name>ScreenshotsPage</name>
    <message>
        <source>Loading...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>No screenshots</source>
        <translation>Нет скриншотов</translation>
    </message>
</context>
<context>
    <name>SettingsRowControl</name>
    <message>
        <source>Decrease</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>Запуск</translation>
    </message>
    <message>
        <source>Java</source>
        <translation>Java</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Внешний вид</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Специальные возможности</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>The new folder lies inside the current one, or around it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new folder cannot be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new folder has too little free space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new folder already holds an entry of the same name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving the data failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data cannot move while a game or an installation runs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetupAccountStep</name>
    <message>
        <source>Account added!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The following profile has been set as default. The launcher will use this profile to log in to the game when no profile is assigned to an instance</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetupImportStep</name>
    <message>
        <source>Import instances</source>
        <translation>Импорт сборок</translation>
    </message>
    <message>
        <source>Import previously played instances from other launchers to get started quickly</source>
        <translation>Импортируйте сборки из других лаунчеров, чтобы быстро начать игру</translation>
    </message>
    <message>
        <source>If you&apos;re new to Minecraft, you can also create a blank instance with the latest version right away</source>
        <translation>Если вы новичок в Minecraft, можете сразу создать пустую сборку последней версии</translation>
    </message>
</context>
<context>
    <name>SetupLanguageStep</name>
    <message>
        <source>Welcome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to the first-run setup wizard!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pelmo Launcher is highly customizable, but the complex settings might be overwhelming.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This wizard will quickly walk you through some important settings so you can start playing right away.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetupPaletteStep</name>
    <message>
        <source>Choose a color scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow system dark mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uses Latte when the system is set to light mode, otherwise uses Mocha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pelmo Launcher supports multiple color schemes. Pick one that suits your style.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetupStorageStep</name>
    <message>
        <source>Data storage</source>
        <translation>Хранилище данных</translation>
    </message>
    <message>
        <source>Choose where Pelmo Launcher keeps its data. You can change this later in Settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launcher data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minecraft install</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instances and game data</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetupView</name>
    <message>
        <source>Create instance with latest release</source>
        <translation>Создать сборку с последним релизом</translation>
    </message>
    <message>
        <source>Create instance with latest snapshot</source>
        <translation>Создать сборку с последним снапшотом</translation>
    </message>
    <message>
        <source>Creating...</source>
        <translation>Создание...</translation>
    </message>
    <message>
        <source>An error occurred</source>
        <translation>Произошла ошибка</translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First-run setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customize Pelmo Launcher to suit your preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Let&apos;s get started!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next (Color scheme)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next (Add account)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next (Java settings)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next (Launch options)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next (Import instances)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microsoft (Official account)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yggdrasil (External login)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No auth service (Offline account)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launcher data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minecraft install</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instances and game data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the chosen folder lies inside the current one, or around it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the chosen folder overlaps the folder of other game data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save the storage locations: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not move %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetupWizardBridge</name>
    <message>
        <source>Latest release</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latest snapshot</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StorageNotice</name>
    <message>
        <source>Moving the data to the new folder. The launcher restarts when it is done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TagRules</name>
    <message>
        <source>Last played: </source>
        <translation>Последний запуск: </translation>
    </message>
    <message>
        <source>Survival</source>
        <translation>Выживание</translation>
    </message>
    <message>
        <source>Creative</source>
        <translation>Творческий</translation>
    </message>
    <message>
        <source>Adventure</source>
        <translation>Приключение</translation>
    </message>
    <message>
        <source>Spectator</source>
        <translation>Наблюдатель</translation>
    </message>
    <message>
        <source>Cheats</source>
        <translation>Читы</translation>
    </message>
</context>
<context>
    <name>TextFormat</name>
    <message>
        <source>%1 sec</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 мин</translation>
    </message>
    <message>
        <source>%1 hr</source>
        <translation>%1 ч</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Только что</translation>
    </message>
    <message>
        <source>1 hour ago</source>
        <translation>1 час назад</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Вчера</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <translation>%2.%1</translation>
    </message>
    <message>
        <source>Never played</source>
        <translation>Никогда не запускалась</translation>
    </message>
    <message>
        <source>%1/%2/%3</source>
        <translation>%2.%1.%3</translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>%n час назад</numerusform>
            <numerusform>%n часа назад</numerusform>
            <numerusform>%n часов назад</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VersionChooser</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Releases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old versions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not load the version list</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WeekdayLabel</name>
    <message>
        <source>Mon</source>
        <translation>Пн</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Ср</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Пт</translation>
    </message>
</context>
<context>
    <name>YggdrasilAuthServiceLine</name>
    <message>
        <source>Auth service: %1</source>
        <translation>Сервис авторизации: %1</translation>
    </message>
</context>
<context>
    <name>YggdrasilDescription</name>
    <message>
        <source>Sign in to a Minecraft account through a third-party Yggdrasil auth server — for skin sites, self-hosted auth servers and other unofficial account systems.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YggdrasilErrorView</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YggdrasilProfileChoice</name>
    <message>
        <source>This account has more than one profile — choose the ones to add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add profiles</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YggdrasilProfileListRow</name>
    <message>
        <source> (added)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YggdrasilProgressView</name>
    <message>
        <source>Please wait</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YggdrasilSignInForm</name>
    <message>
        <source>Auth server address (API root)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify and add profile</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
