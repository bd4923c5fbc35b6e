<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AccountAddBridge</name>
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
    <name>CommonTexts</name>
    <message>
        <source>[Disabled] </source>
        <translation>[Disabled] </translation>
    </message>
</context>
<context>
    <name>CreateInstanceBridge</name>
    <message>
        <source>Unnamed instance</source>
        <translation>Unnamed instance</translation>
    </message>
</context>
<context>
    <name>InstanceConfirmBridge</name>
    <message>
        <source>游戏时间：</source>
        <translation>Play time: </translation>
    </message>
    <message>
        <source>是否确认删除此实例？实例下存档、资源包、Mod 等文件也将永久丢失 (真的很久！)</source>
        <translation>Are you sure you want to delete this instance? Saves, resource packs, mods and the other files under it will be lost permanently (it really does take a while!)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Pelmo Launcher</source>
        <translation>Pelmo Launcher</translation>
    </message>
</context>
<context>
    <name>MultiplayerBridge</name>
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
    <name>SetupWizardBridge</name>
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
        <source>%1 hours ago</source>
        <translation>%1 hours ago</translation>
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
</TS>
