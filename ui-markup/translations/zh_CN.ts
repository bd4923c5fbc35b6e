<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutFooter</name>
    <message>
        <source>Pelmo Launcher is not an official Minecraft product and is not approved or associated with Mojang Studios. &quot;Minecraft&quot; is a trademark of Mojang AB. Any use of the Minecraft brand in this project complies with the Mojang Studios </source>
        <translation>Pelmo Launcher 不是 Minecraft 官方产品，未经 Mojang Studios 认可，也与 Mojang Studios 无关。“Minecraft”是 Mojang AB 的商标。本项目对 Minecraft 品牌的任何使用均遵守 Mojang Studios 的</translation>
    </message>
    <message>
        <source>Brand and Asset Guidelines</source>
        <translation>品牌与素材使用准则</translation>
    </message>
    <message>
        <source>.</source>
        <translation>。</translation>
    </message>
    <message>
        <source>Copyright © the Pelmo Launcher developers</source>
        <translation>Copyright © Pelmo Launcher 开发者</translation>
    </message>
</context>
<context>
    <name>AccountAdd</name>
    <message>
        <source>Pelmo Launcher did not receive a valid sign-in. Close this tab and try again.</source>
        <translation>Pelmo Launcher 未收到有效的登录信息。请关闭此标签页后重试。</translation>
    </message>
    <message>
        <source>Sign-in failed</source>
        <translation>登录失败</translation>
    </message>
    <message>
        <source>You can close this tab and go back to Pelmo Launcher.</source>
        <translation>你可以关闭此标签页并返回 Pelmo Launcher。</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>已登录</translation>
    </message>
    <message>
        <source>Finish signing in in your browser — this page will change when it is done.</source>
        <translation>请在浏览器中完成登录，完成后此页面会自动变化。</translation>
    </message>
    <message>
        <source>Waiting for the sign-in</source>
        <translation>正在等待登录</translation>
    </message>
    <message>
        <source>This account has no game profile</source>
        <translation>此账户没有游戏角色</translation>
    </message>
</context>
<context>
    <name>AccountAddDialog</name>
    <message>
        <source>Microsoft sign-in is not set up in this build (no application id)</source>
        <translation>此版本未配置微软登录（缺少应用程序 ID）</translation>
    </message>
</context>
<context>
    <name>AccountButton</name>
    <message>
        <source>Switch account</source>
        <translation>切换账户</translation>
    </message>
</context>
<context>
    <name>AccountDetailsPanel</name>
    <message>
        <source>Delete account</source>
        <translation>删除档案</translation>
    </message>
    <message>
        <source>Delete from Pelmo Launcher</source>
        <translation>从 Pelmo Launcher 中删除档案</translation>
    </message>
</context>
<context>
    <name>AccountHeaderBand</name>
    <message>
        <source>Microsoft (auth service)</source>
        <translation>微软（认证服务）</translation>
    </message>
    <message>
        <source>%1 (third-party Yggdrasil)</source>
        <translation>%1（第三方 Yggdrasil）</translation>
    </message>
    <message>
        <source>No auth service (offline account)</source>
        <translation>无认证服务（离线帐户）</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>从未</translation>
    </message>
    <message>
        <source>Switch account</source>
        <translation>切换账户</translation>
    </message>
</context>
<context>
    <name>AccountNotices</name>
    <message>
        <source>The stored accounts in %1 could not be read (%2). The file was kept as %3.</source>
        <translation>无法读取 %1 中保存的账户（%2）。该文件已保留为 %3。</translation>
    </message>
    <message>
        <source>The stored accounts in %1 could not be read (%2) and could not be moved aside (%3).</source>
        <translation>无法读取 %1 中保存的账户（%2），也无法将该文件移到一旁（%3）。</translation>
    </message>
    <message>
        <source>The stored accounts in %1 could not be read (%2). The file is a link and stays as it is; no account is saved there until it can be read.</source>
        <translation>无法读取 %1 中保存的账户（%2）。该文件是一个链接，将保持原样；在能够读取之前，不会向其中保存任何账户。</translation>
    </message>
    <message>
        <source>The stored accounts in %1 could not be read (%2). The folder is a link that cannot be reached, such as a drive that is not plugged in; it stays as it is and no account is saved there until it can be reached.</source>
        <translation>无法读取 %1 中保存的账户（%2）。该文件夹是一个无法访问的链接，例如未插入的驱动器；它保持原样，在可以访问之前不会在其中保存任何账户。</translation>
    </message>
</context>
<context>
    <name>AccountSwitcherPopup</name>
    <message>
        <source>Add account</source>
        <translation>添加账户</translation>
    </message>
</context>
<context>
    <name>AccountView</name>
    <message>
        <source>Account details</source>
        <translation>账户详情</translation>
    </message>
    <message>
        <source>The account %1 could not be deleted: %2</source>
        <translation>无法删除账户「%1」：%2</translation>
    </message>
</context>
<context>
    <name>ActionBarContent</name>
    <message>
        <source>Add account</source>
        <translation>添加账户</translation>
    </message>
    <message>
        <source>Browse content</source>
        <translation>浏览内容</translation>
    </message>
    <message>
        <source>New instance</source>
        <translation>新建实例</translation>
    </message>
</context>
<context>
    <name>ActivityBand</name>
    <message>
        <source>Less</source>
        <translation>少</translation>
    </message>
    <message>
        <source>More</source>
        <translation>多</translation>
    </message>
    <message numerus="yes">
        <source>Launched this account %n times in the past year</source>
        <translation>
            <numerusform>过去一年使用此账户启动 %n 次游戏</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AddAccountDialog</name>
    <message>
        <source>Sign in</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Microsoft</source>
        <translation>微软</translation>
    </message>
    <message>
        <source>External</source>
        <translation>外置</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
</context>
<context>
    <name>AnotherCopyWindow</name>
    <message>
        <source>Another copy of Pelmo Launcher is running on the data folder %1. Close it before you start the launcher again.</source>
        <translation>另一个 Pelmo Launcher 正在使用数据文件夹 %1 运行。请先将其关闭，再重新启动启动器。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>BrokenInstance</name>
    <message>
        <source>“%1” cannot be launched or set up: its instance.toml does not load. %2 Open its folder to mend the file, or delete the instance.</source>
        <translation>「%1」无法启动或设置：其 instance.toml 无法加载。%2 请打开其文件夹修复该文件，或删除此实例。</translation>
    </message>
</context>
<context>
    <name>BrowserSignInPanel</name>
    <message>
        <source>Clicking &quot;Log in&quot; opens your browser to sign in. You can also </source>
        <translation>点击「登录」将打开浏览器进行登录。你也可以</translation>
    </message>
    <message>
        <source>copy the link</source>
        <translation>复制链接</translation>
    </message>
    <message>
        <source> and paste it into the browser. To finish signing in on another device, </source>
        <translation>并粘贴到浏览器中。如需在其他设备上完成登录，请改为</translation>
    </message>
    <message>
        <source>use a device code</source>
        <translation>通过设备代码</translation>
    </message>
    <message>
        <source> instead.</source>
        <translation>登录。</translation>
    </message>
    <message>
        <source>Login link:</source>
        <translation>登录链接：</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>登录</translation>
    </message>
</context>
<context>
    <name>CancelLaunchButton</name>
    <message>
        <source>Cancel launch</source>
        <translation>取消启动</translation>
    </message>
</context>
<context>
    <name>CapeSection</name>
    <message>
        <source>Select cape</source>
        <translation>选择披风</translation>
    </message>
    <message>
        <source>The cape could not be changed: %1</source>
        <translation>无法更换披风：%1</translation>
    </message>
</context>
<context>
    <name>CapeTile</name>
    <message>
        <source>No cape</source>
        <translation>无披风</translation>
    </message>
</context>
<context>
    <name>CommandPalette</name>
    <message>
        <source>Launch instance</source>
        <translation>启动实例</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>命令</translation>
    </message>
    <message>
        <source>Search on CurseForge</source>
        <translation>在 CurseForge 上搜索</translation>
    </message>
    <message>
        <source>Search on Modrinth</source>
        <translation>在 Modrinth 上搜索</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Switch to</source>
        <translation>切换到</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Launch</source>
        <comment>start the game</comment>
        <translation>启动</translation>
    </message>
</context>
<context>
    <name>CommonTexts</name>
    <message>
        <source>[Disabled] </source>
        <translation>[已禁用] </translation>
    </message>
</context>
<context>
    <name>ConnectionProblemPanel</name>
    <message>
        <source>Connection problem (%1): %2</source>
        <translation>连接出现问题（%1）：%2</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>重新开始</translation>
    </message>
    <message>
        <source>Something went wrong with the connection. Please start over.</source>
        <translation>连接出现问题，请重新开始。</translation>
    </message>
</context>
<context>
    <name>ContentBrowsePage</name>
    <message>
        <source>No results match the current filter</source>
        <translation>此视图筛选条件无匹配结果</translation>
    </message>
    <message>
        <source>Try adjusting keywords or filters and search again</source>
        <translation>尝试调整关键词或筛选条件后再次搜索</translation>
    </message>
</context>
<context>
    <name>ContentDetailsPage</name>
    <message>
        <source>Mod info</source>
        <translation>模组信息</translation>
    </message>
    <message>
        <source>Resource pack info</source>
        <translation>资源包信息</translation>
    </message>
    <message>
        <source>Modpack info</source>
        <translation>整合包信息</translation>
    </message>
</context>
<context>
    <name>ContentDetailsPanel</name>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Download</source>
        <comment>download the project</comment>
        <translation>下载</translation>
    </message>
    <message>
        <source>The modpack was saved to %1</source>
        <translation>整合包已保存到 %1</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>在文件夹中显示</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>收藏</translation>
    </message>
</context>
<context>
    <name>ContentFilterBar</name>
    <message>
        <source>Previous versions</source>
        <translation>上一页版本</translation>
    </message>
    <message>
        <source>Next versions</source>
        <translation>下一页版本</translation>
    </message>
</context>
<context>
    <name>ContentItemRow</name>
    <message>
        <source>Play %1</source>
        <comment>start the game in this world</comment>
        <translation>开始游戏：%1</translation>
    </message>
    <message>
        <source>%1 in favorites</source>
        <translation>收藏 %1</translation>
    </message>
    <message>
        <source>Show %1 in folder</source>
        <translation>在文件夹中显示 %1</translation>
    </message>
    <message>
        <source>Open web page of %1</source>
        <translation>打开 %1 的网页</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>移除 %1</translation>
    </message>
</context>
<context>
    <name>ContentLabels</name>
    <message>
        <source>Loader</source>
        <translation>加载器</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>分类</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>收藏</translation>
    </message>
    <message>
        <source>Search mods...</source>
        <translation>搜索模组...</translation>
    </message>
    <message>
        <source>Search resource packs...</source>
        <translation>搜索资源包...</translation>
    </message>
    <message>
        <source>Search modpacks...</source>
        <translation>搜索整合包...</translation>
    </message>
    <message>
        <source>Adventure &amp; RPG</source>
        <comment>mods category</comment>
        <translation>冒险与RPG</translation>
    </message>
    <message>
        <source>Adventure &amp; RPG</source>
        <comment>modpack category</comment>
        <translation>冒险RPG</translation>
    </message>
    <message>
        <source>Lightweight</source>
        <comment>CurseForge modpack category</comment>
        <translation>轻量整合包</translation>
    </message>
    <message>
        <source>Lightweight</source>
        <comment>Modrinth modpack category</comment>
        <translation>轻量</translation>
    </message>
    <message>
        <source>Vanilla Plus</source>
        <comment>resource pack category</comment>
        <translation>原版加强</translation>
    </message>
    <message>
        <source>Vanilla Plus</source>
        <comment>modpack category</comment>
        <translation>原版增强</translation>
    </message>
    <message>
        <source>Kitchen Sink</source>
        <translation>综合</translation>
    </message>
    <message>
        <source>FTB Modpacks</source>
        <translation>FTB整合包</translation>
    </message>
    <message>
        <source>Utility &amp; QoL</source>
        <translation>实用与QoL</translation>
    </message>
    <message>
        <source>Faithful</source>
        <translation>忠实原版</translation>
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
        <translation>盔甲、工具与武器</translation>
    </message>
    <message>
        <source>Bug Fixes</source>
        <translation>漏洞修复</translation>
    </message>
    <message>
        <source>Cosmetic</source>
        <translation>外观</translation>
    </message>
    <message>
        <source>Library &amp; API</source>
        <translation>支持库与API</translation>
    </message>
    <message>
        <source>Magic</source>
        <translation>魔法</translation>
    </message>
    <message>
        <source>Maps &amp; Info</source>
        <translation>地图与信息</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>食物</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>杂项</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>性能</translation>
    </message>
    <message>
        <source>Redstone</source>
        <translation>红石</translation>
    </message>
    <message>
        <source>Server Utility</source>
        <translation>服务器工具</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>存储</translation>
    </message>
    <message>
        <source>Technology</source>
        <translation>科技</translation>
    </message>
    <message>
        <source>World Generation</source>
        <translation>世界生成</translation>
    </message>
    <message>
        <source>Adventure</source>
        <translation>冒险</translation>
    </message>
    <message>
        <source>Cursed</source>
        <translation>诅咒</translation>
    </message>
    <message>
        <source>Decoration</source>
        <translation>装饰</translation>
    </message>
    <message>
        <source>Economy</source>
        <translation>经济</translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation>装备</translation>
    </message>
    <message>
        <source>Game Mechanics</source>
        <translation>游戏机制</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>支持库</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>管理</translation>
    </message>
    <message>
        <source>Minigame</source>
        <translation>小游戏</translation>
    </message>
    <message>
        <source>Mobs</source>
        <translation>生物</translation>
    </message>
    <message>
        <source>Optimization</source>
        <translation>优化</translation>
    </message>
    <message>
        <source>Social</source>
        <translation>社交</translation>
    </message>
    <message>
        <source>Transportation</source>
        <translation>交通运输</translation>
    </message>
    <message>
        <source>Utility</source>
        <translation>实用</translation>
    </message>
    <message>
        <source>Animated</source>
        <translation>动态</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>方块</translation>
    </message>
    <message>
        <source>Crafted</source>
        <translation>手工</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>环境</translation>
    </message>
    <message>
        <source>Gameplay</source>
        <translation>玩法</translation>
    </message>
    <message>
        <source>GUI</source>
        <translation>GUI</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>物品</translation>
    </message>
    <message>
        <source>Mod Support</source>
        <translation>模组支持</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>现代</translation>
    </message>
    <message>
        <source>Photorealistic</source>
        <translation>照片级写实</translation>
    </message>
    <message>
        <source>Semi-Realistic</source>
        <translation>半写实</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>简约</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>Themed</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>Traditional</source>
        <translation>传统</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>天气</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>动漫</translation>
    </message>
    <message>
        <source>Cartoon</source>
        <translation>卡通</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>经典</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>暗色</translation>
    </message>
    <message>
        <source>Medieval</source>
        <translation>中世纪</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Pixel Art</source>
        <translation>像素艺术</translation>
    </message>
    <message>
        <source>Combat PvP</source>
        <translation>战斗 PvP</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>专家</translation>
    </message>
    <message>
        <source>Exploration</source>
        <translation>探索</translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation>超大型</translation>
    </message>
    <message>
        <source>Hardcore</source>
        <translation>极限</translation>
    </message>
    <message>
        <source>Horror</source>
        <translation>恐怖</translation>
    </message>
    <message>
        <source>Map-Based</source>
        <translation>地图类</translation>
    </message>
    <message>
        <source>Multiplayer</source>
        <translation>多人游戏</translation>
    </message>
    <message>
        <source>Quests</source>
        <translation>任务</translation>
    </message>
    <message>
        <source>Sci-Fi</source>
        <translation>科幻</translation>
    </message>
    <message>
        <source>Skyblock</source>
        <translation>空岛</translation>
    </message>
    <message>
        <source>Challenging</source>
        <translation>挑战</translation>
    </message>
    <message>
        <source>Combat</source>
        <translation>战斗</translation>
    </message>
</context>
<context>
    <name>ContentPager</name>
    <message>
        <source>Previous page</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>下一页</translation>
    </message>
</context>
<context>
    <name>ContentSearchPane</name>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
</context>
<context>
    <name>ContentSourceIcon</name>
    <message>
        <source>Installed</source>
        <translation>已安装</translation>
    </message>
</context>
<context>
    <name>CopyableText</name>
    <message>
        <source>Copied!</source>
        <translation>已复制！</translation>
    </message>
</context>
<context>
    <name>CreateInstance</name>
    <message>
        <source>Unnamed instance</source>
        <translation>未命名实例</translation>
    </message>
</context>
<context>
    <name>CreateInstanceDialog</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Select a Minecraft version first</source>
        <translation>请先选择 Minecraft 版本</translation>
    </message>
    <message>
        <source>Click to select a mod loader version</source>
        <translation>点击选择模组加载器版本</translation>
    </message>
    <message>
        <source>Selected %1</source>
        <translation>已选择 %1</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>Set background image</source>
        <translation>设置背景图像</translation>
    </message>
    <message>
        <source>Remove image</source>
        <translation>移除图像</translation>
    </message>
    <message>
        <source>Use instance background as launcher background</source>
        <translation>将实例背景用作启动器背景</translation>
    </message>
    <message>
        <source>Version settings</source>
        <translation>版本设置</translation>
    </message>
    <message>
        <source>Mod loader</source>
        <translation>模组加载器</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Loader version</source>
        <translation>加载器版本</translation>
    </message>
    <message>
        <source>Creating...</source>
        <translation>正在创建...</translation>
    </message>
    <message>
        <source>Create instance</source>
        <translation>创建实例</translation>
    </message>
    <message>
        <source>Could not create the instance: %1</source>
        <translation>无法创建实例：%1</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
</context>
<context>
    <name>CreateInstanceHost</name>
    <message>
        <source>Select Minecraft version</source>
        <translation>选择 Minecraft 版本</translation>
    </message>
    <message>
        <source>Select mod loader</source>
        <translation>选择模组加载器</translation>
    </message>
    <message>
        <source>Create new instance</source>
        <translation>新建实例</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>DataFolderLock</name>
    <message>
        <source>Two copies of Pelmo Launcher are no longer prevented from using the data folder %1 at once: its lock file %2 cannot be used (%3), nor its stand-in %4 (%5).</source>
        <translation>已无法阻止两个 Pelmo Launcher 同时使用数据文件夹 %1：其锁文件 %2 无法使用（%3），其替代锁 %4 也无法使用（%5）。</translation>
    </message>
</context>
<context>
    <name>DataNotice</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>DeleteInstanceDialog</name>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>确认删除</translation>
    </message>
    <message>
        <source>Confirm reset</source>
        <translation>确认重置</translation>
    </message>
</context>
<context>
    <name>DesktopPrograms</name>
    <message>
        <source>Nothing could be opened: %1 is not installed.</source>
        <translation>无法打开任何内容：未安装 %1。</translation>
    </message>
    <message>
        <source>Nothing could be opened: %1 reported an error.</source>
        <translation>无法打开任何内容：%1 报告了错误。</translation>
    </message>
</context>
<context>
    <name>DeviceCodePanel</name>
    <message>
        <source>%1 min %2 sec</source>
        <translation>%1 分 %2 秒</translation>
    </message>
    <message>
        <source>Open a web page on any device — </source>
        <translation>使用任意设备打开网页 </translation>
    </message>
    <message>
        <source>, enter the device code below and sign in. It expires in %1.</source>
        <translation>, 输入下方设备代码并登录帐户。此代码将于 %1 后失效。</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>点击此处</translation>
    </message>
    <message>
        <source> to sign in with your browser instead.</source>
        <translation>以返回并使用系统浏览器登录。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <comment>time left</comment>
        <translation>%1 秒</translation>
    </message>
</context>
<context>
    <name>DialogLayer</name>
    <message>
        <source>To launch the game, you must have added at least one account</source>
        <translation>启动游戏前，你需要至少添加一个账户</translation>
    </message>
    <message>
        <source>To launch the game, you must have added at least one Microsoft account</source>
        <translation>启动游戏前，你需要至少添加一个微软账户</translation>
    </message>
    <message>
        <source>Failed to refresh the account. Check your network connection and try again, or log in to the account again</source>
        <translation>刷新账户失败。请检查网络连接后重试，或重新登录该账户</translation>
    </message>
    <message>
        <source>Could not find a suitable Java runtime</source>
        <translation>找不到合适的 Java 运行环境</translation>
    </message>
    <message>
        <source>You can set one manually in the instance settings</source>
        <translation>你可以在实例设置中手动指定</translation>
    </message>
    <message>
        <source>是否确认删除存档「%1」？</source>
        <translation>是否确认删除存档「%1」？</translation>
    </message>
    <message>
        <source>存档文件夹将永久删除，这是最后的反悔机会</source>
        <translation>存档文件夹将永久删除，这是最后的反悔机会</translation>
    </message>
    <message>
        <source>稍等一下...</source>
        <translation>稍等一下...</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>确认删除</translation>
    </message>
    <message>
        <source>Delete the account「%1」?</source>
        <translation>是否删除账户「%1」？</translation>
    </message>
    <message>
        <source>The locally stored credentials will be removed. The account itself is not affected</source>
        <translation>本地存储的凭据将被删除，账户本身不受影响</translation>
    </message>
    <message>
        <source>Wait a moment…</source>
        <translation>稍等一下…</translation>
    </message>
    <message>
        <source>Confirm delete</source>
        <translation>确认删除</translation>
    </message>
    <message>
        <source>正在进行的任务将被中止，你确定要退出吗？</source>
        <translation>正在进行的任务将被中止，你确定要退出吗？</translation>
    </message>
    <message>
        <source>最后的反悔机会</source>
        <translation>最后的反悔机会</translation>
    </message>
    <message>
        <source>让我出去！</source>
        <translation>让我出去！</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>需要重启</translation>
    </message>
    <message>
        <source>The launcher must restart before the new storage location is used.</source>
        <translation>启动器需要重启才能使用新的存储位置。</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍后</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>立即重启</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>是否确认删除「%1」？</translation>
    </message>
    <message>
        <source>The file will be deleted permanently — this is your last chance to change your mind</source>
        <translation>文件将永久删除，这是最后的反悔机会</translation>
    </message>
    <message>
        <source>Could not delete: %1</source>
        <translation>删除失败：%1</translation>
    </message>
    <message>
        <source>The launcher must restart before the new storage location %1 is used.</source>
        <translation>启动器需要重启才能使用新的存储位置 %1。</translation>
    </message>
</context>
<context>
    <name>DownloadDescriptionPage</name>
    <message>
        <source>Download the Pelmo Ravlet extension</source>
        <translation>下载 Pelmo Ravlet 扩展</translation>
    </message>
    <message>
        <source>The Pelmo Ravlet extension is built on EasyTier and implements the Scaffolding protocol, so it can play together with many other launchers, HMCL included.</source>
        <translation>Pelmo Ravlet 扩展基于 EasyTier 构建，并实现了 Scaffolding 协议，因此可以与 HMCL 等众多启动器联机。</translation>
    </message>
    <message>
        <source>Pelmo Ravlet only uses P2P connections. Once the room is up, its members connect to each other directly; no third-party server relays your traffic. How well it works depends on the network conditions of everyone taking part.</source>
        <translation>Pelmo Ravlet 仅使用 P2P 连接。房间建立后，成员之间直接相连，不会经过第三方服务器中转流量。联机效果取决于所有参与者的网络状况。</translation>
    </message>
    <message>
        <source>Please note that you must strictly obey all laws and regulations of your country and region throughout the whole multiplayer session.</source>
        <translation>请注意，在整个联机过程中，你必须严格遵守所在国家和地区的所有法律法规。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Start download</source>
        <translation>开始下载</translation>
    </message>
    <message>
        <source>Rooms are not available in this build</source>
        <translation>此版本不提供房间功能</translation>
    </message>
</context>
<context>
    <name>DownloadProgressPage</name>
    <message>
        <source>Stop download</source>
        <translation>停止下载</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>重试</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Could not reach the server.</source>
        <translation>无法连接到服务器。</translation>
    </message>
    <message>
        <source>The server answered with an error.</source>
        <translation>服务器返回了错误。</translation>
    </message>
    <message>
        <source>The server&apos;s reply could not be read.</source>
        <translation>无法读取服务器的响应。</translation>
    </message>
    <message>
        <source>A download failed.</source>
        <translation>下载失败。</translation>
    </message>
    <message>
        <source>Another installation or launch is still running.</source>
        <translation>另一个安装或启动仍在进行中。</translation>
    </message>
    <message>
        <source>A file could not be read or written.</source>
        <translation>无法读取或写入文件。</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>磁盘是只读的。</translation>
    </message>
    <message>
        <source>No suitable Java runtime was found.</source>
        <translation>未找到合适的 Java 运行环境。</translation>
    </message>
    <message>
        <source>The mod loader could not be installed.</source>
        <translation>无法安装模组加载器。</translation>
    </message>
    <message>
        <source>The instance&apos;s files are damaged or incomplete.</source>
        <translation>实例的文件已损坏或不完整。</translation>
    </message>
    <message>
        <source>The instance no longer exists.</source>
        <translation>该实例已不存在。</translation>
    </message>
    <message>
        <source>The account&apos;s sign-in could not be renewed.</source>
        <translation>无法更新账户的登录状态。</translation>
    </message>
    <message>
        <source>The launch was cancelled.</source>
        <translation>启动已取消。</translation>
    </message>
    <message>
        <source>The world map could not be drawn.</source>
        <translation>无法绘制世界地图。</translation>
    </message>
    <message>
        <source>Something went wrong.</source>
        <translation>出了点问题。</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>The sign-in was declined.</source>
        <translation>登录被拒绝。</translation>
    </message>
    <message>
        <source>The sign-in code has expired or is not valid. Try again.</source>
        <translation>登录代码已过期或无效，请重试。</translation>
    </message>
    <message>
        <source>This profile is no longer available.</source>
        <translation>此游戏角色已不可用。</translation>
    </message>
    <message>
        <source>No version of this project suits the instance.</source>
        <translation>此项目没有适合该实例的版本。</translation>
    </message>
    <message>
        <source>This file could not be read.</source>
        <translation>无法读取此文件。</translation>
    </message>
    <message>
        <source>The stored accounts file could not be read or written.</source>
        <translation>无法读取或写入已保存账户的文件。</translation>
    </message>
    <message>
        <source>A web address is not valid.</source>
        <translation>网址无效。</translation>
    </message>
    <message>
        <source>The request was cancelled.</source>
        <translation>请求已取消。</translation>
    </message>
    <message>
        <source>This project could not be found.</source>
        <translation>找不到此项目。</translation>
    </message>
    <message>
        <source>An archive could not be unpacked.</source>
        <translation>无法解压压缩包。</translation>
    </message>
    <message>
        <source>This game version is not in the version list.</source>
        <translation>此游戏版本不在版本列表中。</translation>
    </message>
    <message>
        <source>The game could not be installed.</source>
        <translation>无法安装游戏。</translation>
    </message>
    <message>
        <source>The installation stopped before it finished.</source>
        <translation>安装在完成前停止了。</translation>
    </message>
    <message>
        <source>The game could not be started.</source>
        <translation>无法启动游戏。</translation>
    </message>
    <message>
        <source>The launch stopped before it finished.</source>
        <translation>启动在完成前停止了。</translation>
    </message>
    <message>
        <source>Another sign-in is still running.</source>
        <translation>另一个登录仍在进行中。</translation>
    </message>
    <message>
        <source>The sign-in stopped before it finished.</source>
        <translation>登录在完成前停止了。</translation>
    </message>
    <message>
        <source>This account no longer exists.</source>
        <translation>该账户已不存在。</translation>
    </message>
    <message>
        <source>The Pelmo Ravlet extension could not be loaded.</source>
        <translation>无法加载 Pelmo Ravlet 扩展。</translation>
    </message>
    <message>
        <source>The Pelmo Ravlet extension reported an error.</source>
        <translation>Pelmo Ravlet 扩展报告了错误。</translation>
    </message>
    <message>
        <source>The server stopped answering.</source>
        <translation>服务器已停止响应。</translation>
    </message>
    <message>
        <source>The server took too long to answer.</source>
        <translation>服务器响应时间过长。</translation>
    </message>
    <message>
        <source>The connection to the server was cut.</source>
        <translation>与服务器的连接已中断。</translation>
    </message>
</context>
<context>
    <name>FailureNotice</name>
    <message>
        <source>Try again</source>
        <translation>重试</translation>
    </message>
</context>
<context>
    <name>GameView</name>
    <message>
        <source>Unreadable</source>
        <translation>无法读取</translation>
    </message>
    <message>
        <source>Instance settings</source>
        <translation>实例设置</translation>
    </message>
    <message>
        <source>Saves</source>
        <translation>存档列表</translation>
    </message>
    <message>
        <source>Mods</source>
        <translation>模组列表</translation>
    </message>
    <message>
        <source>Resource Packs</source>
        <translation>资源包列表</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>截图列表</translation>
    </message>
    <message>
        <source>Modpacks</source>
        <translation>整合包列表</translation>
    </message>
    <message>
        <source>Mod info</source>
        <translation>模组信息</translation>
    </message>
    <message>
        <source>Resource pack info</source>
        <translation>资源包信息</translation>
    </message>
    <message>
        <source>Modpack info</source>
        <translation>整合包信息</translation>
    </message>
    <message>
        <source>Account details</source>
        <translation>账户详情</translation>
    </message>
</context>
<context>
    <name>GlobeButton</name>
    <message>
        <source>Multiplayer</source>
        <translation>多人游戏</translation>
    </message>
</context>
<context>
    <name>GuestRoomPage</name>
    <message>
        <source>Leave group</source>
        <translation>退出小组</translation>
    </message>
</context>
<context>
    <name>HostBadge</name>
    <message>
        <source>Host</source>
        <translation>主机</translation>
    </message>
</context>
<context>
    <name>HostRoomPage</name>
    <message>
        <source>Invite code (click to copy)</source>
        <translation>邀请码（点击复制）</translation>
    </message>
    <message>
        <source>Close connection</source>
        <translation>关闭连接</translation>
    </message>
    <message>
        <source>Send the invite code below to your friends and remind them to enter it in the launcher to join the group.</source>
        <translation>将下方的邀请码发送给你的朋友，并提醒他们在启动器中输入以加入小组。</translation>
    </message>
</context>
<context>
    <name>InstalledVersionLabel</name>
    <message>
        <source>Installed: %1</source>
        <translation>已安装：%1</translation>
    </message>
</context>
<context>
    <name>InstanceCard</name>
    <message>
        <source>Last played: </source>
        <translation>上次游玩: </translation>
    </message>
</context>
<context>
    <name>InstanceGroupHeader</name>
    <message>
        <source>Favorites</source>
        <translation>收藏</translation>
    </message>
    <message>
        <source>All instances</source>
        <translation>全部实例</translation>
    </message>
</context>
<context>
    <name>InstanceHeader</name>
    <message>
        <source>Repair game and launch</source>
        <translation>修复游戏并启动</translation>
    </message>
    <message>
        <source>no instance selected!</source>
        <translation>未选择实例！</translation>
    </message>
    <message>
        <source>Minecraft version</source>
        <translation>Minecraft 版本</translation>
    </message>
    <message>
        <source>version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Last played date</source>
        <translation>上次游玩日期</translation>
    </message>
    <message>
        <source>Play time</source>
        <translation>游戏时间</translation>
    </message>
    <message>
        <source>Saves</source>
        <translation>存档列表</translation>
    </message>
    <message>
        <source>Mods</source>
        <translation>模组列表</translation>
    </message>
    <message>
        <source>Resource packs</source>
        <translation>资源包列表</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>截图列表</translation>
    </message>
    <message>
        <source>Launch</source>
        <comment>start the game</comment>
        <translation>启动</translation>
    </message>
    <message>
        <source>More launch options</source>
        <translation>更多启动选项</translation>
    </message>
    <message>
        <source>Open instance folder</source>
        <translation>打开实例文件夹</translation>
    </message>
    <message>
        <source>Delete instance</source>
        <translation>删除实例</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>收藏</translation>
    </message>
    <message>
        <source>Instance settings</source>
        <translation>实例设置</translation>
    </message>
</context>
<context>
    <name>InstanceListEmptyState</name>
    <message>
        <source>No matching instances</source>
        <translation>没有匹配的实例</translation>
    </message>
    <message>
        <source>Consider creating a new instance</source>
        <translation>考虑创建一个新实例</translation>
    </message>
</context>
<context>
    <name>InstanceListToolbar</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Play time</source>
        <translation>游戏时间</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>上次游玩</translation>
    </message>
    <message>
        <source>Ungrouped</source>
        <translation>不分组</translation>
    </message>
    <message>
        <source>Mod loader</source>
        <translation>模组加载器</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>搜索...</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>排序</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>分组</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
</context>
<context>
    <name>InstanceRemoval</name>
    <message>
        <source>The instance is removed for good; it does not go to the trash.</source>
        <translation>实例将被永久删除，不会移到回收站。</translation>
    </message>
    <message>
        <source>The game data goes to the trash, from where it can be restored.</source>
        <translation>游戏数据将移到回收站，可从那里恢复。</translation>
    </message>
    <message>
        <source>There is no trash for this folder: the game data is removed for good.</source>
        <translation>此文件夹没有可用的回收站：游戏数据将被永久删除。</translation>
    </message>
    <message>
        <source>The launcher stopped before this instance was reset completely; part of its game data is left. Confirm to finish the reset.</source>
        <translation>启动器在此实例重置完成前停止了；其部分游戏数据仍在。确认即可完成重置。</translation>
    </message>
    <message>
        <source>The launcher stopped before this instance was deleted completely; part of it is left. Confirm to finish the deletion.</source>
        <translation>启动器在此实例删除完成前停止了；其部分内容仍在。确认即可完成删除。</translation>
    </message>
    <message>
        <source>Moving %1 to the trash (%2 of %3)</source>
        <translation>正在将 %1 移到回收站（%2/%3）</translation>
    </message>
    <message>
        <source>Removing %1 (%2 of %3). Entries removed so far: %4</source>
        <translation>正在删除 %1（%2/%3）。已删除的条目：%4</translation>
    </message>
    <message>
        <source>Left whole, as another disk or mount is there: %1.</source>
        <translation>因其中是另一个磁盘或挂载点，已原样保留：%1。</translation>
    </message>
    <message>
        <source>Links removed, what they point to is kept: %1.</source>
        <translation>已删除链接，其指向的内容保留：%1。</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>已停止。</translation>
    </message>
    <message>
        <source>It did not finish (%1).</source>
        <translation>未能完成（%1）。</translation>
    </message>
    <message>
        <source>Entries moved to the trash: %1.</source>
        <translation>已移到回收站的条目：%1。</translation>
    </message>
    <message>
        <source>Entries removed: %1.</source>
        <translation>已删除的条目：%1。</translation>
    </message>
    <message>
        <source>Still in the folder: %1.</source>
        <translation>仍在文件夹中：%1。</translation>
    </message>
    <message>
        <source>The instance %1 was deleted for good.</source>
        <translation>实例 %1 已被永久删除。</translation>
    </message>
    <message>
        <source>The game data of %1 was moved to the trash.</source>
        <translation>%1 的游戏数据已移到回收站。</translation>
    </message>
    <message>
        <source>The game data of %1 was removed for good.</source>
        <translation>%1 的游戏数据已被永久删除。</translation>
    </message>
    <message>
        <source>Stopping at the next entry…</source>
        <translation>将在下一个条目处停止…</translation>
    </message>
    <message>
        <source>Partly removed: %1.</source>
        <translation>部分已删除：%1。</translation>
    </message>
    <message>
        <source>The instance %1 was a link to a folder elsewhere: only the link was removed, and the files it points to are kept.</source>
        <translation>实例 %1 是指向别处文件夹的链接：只删除了该链接，其指向的文件保留。</translation>
    </message>
    <message>
        <source>游戏时间：</source>
        <translation>游戏时间：</translation>
    </message>
    <message>
        <source>是否确认删除此实例？实例下存档、资源包、Mod 等文件也将永久丢失 (真的很久！)</source>
        <translation>是否确认删除此实例？实例下存档、资源包、Mod 等文件也将永久丢失 (真的很久！)</translation>
    </message>
    <message>
        <source>The launcher stopped as it was about to reset this instance; nothing was removed. Confirm to reset it.</source>
        <translation>启动器在即将重置此实例时停止了；没有移除任何内容。确认即可重置。</translation>
    </message>
    <message>
        <source>The launcher stopped as it was about to delete this instance; nothing was removed. Confirm to delete it.</source>
        <translation>启动器在即将删除此实例时停止了；没有移除任何内容。确认即可删除。</translation>
    </message>
    <message>
        <source>The launcher cannot keep a record of this in its data folder (%1): if it is cut short, the next start will not know. Confirm to go on all the same.</source>
        <translation>启动器无法在其数据文件夹中记录此操作（%1）：如果中途被打断，下次启动时将无从得知。确认即可仍然继续。</translation>
    </message>
</context>
<context>
    <name>InstanceSettingsHeaderCard</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
</context>
<context>
    <name>InstanceSettingsOverlay</name>
    <message>
        <source>Instance settings</source>
        <translation>实例设置</translation>
    </message>
    <message>
        <source>The settings of the instance %1 could not be saved (%2). Your changes are kept, and the launcher tries again.</source>
        <translation>无法保存实例 %1 的设置（%2）。你的更改已保留，启动器会再次尝试。</translation>
    </message>
</context>
<context>
    <name>InstanceSummaryCard</name>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
</context>
<context>
    <name>InviteCodeField</name>
    <message>
        <source>Copied!</source>
        <translation>已复制！</translation>
    </message>
</context>
<context>
    <name>InviteCodePage</name>
    <message>
        <source>Join</source>
        <translation>加入</translation>
    </message>
    <message>
        <source>Invite code format: U/BBBB-AAAA-KKKK-AAAA</source>
        <translation>邀请码格式：U/BBBB-AAAA-KKKK-AAAA</translation>
    </message>
    <message>
        <source>Enter the invite code your friend sent you to connect</source>
        <translation>输入朋友发给你的邀请码以连接</translation>
    </message>
    <message>
        <source>Invite code</source>
        <translation>邀请码</translation>
    </message>
</context>
<context>
    <name>JavaRuntimeEmptyRow</name>
    <message>
        <source>No installed Java runtimes detected</source>
        <translation>未检测到已安装的 Java 运行环境</translation>
    </message>
    <message>
        <source>After enabling &quot;Auto-install Java runtime&quot;, Pelmo Launcher will automatically download the required Java from Mojang servers</source>
        <translation>启用「自动安装 Java 运行环境」后，Pelmo Launcher 将自动从 Mojang 服务器下载所需的 Java</translation>
    </message>
</context>
<context>
    <name>JavaRuntimeErrorRow</name>
    <message>
        <source>Scan failed</source>
        <translation>扫描失败</translation>
    </message>
</context>
<context>
    <name>JavaScanRow</name>
    <message>
        <source>Scanning for installed Java runtimes</source>
        <translation>正在扫描已安装的 Java 运行环境</translation>
    </message>
</context>
<context>
    <name>JoiningPage</name>
    <message>
        <source>Trying to join the group...</source>
        <translation>正在尝试加入小组...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>LanScanPage</name>
    <message>
        <source>Scanning for LAN worlds...</source>
        <translation>扫描局域网世界...</translation>
    </message>
    <message>
        <source>Start the game, open a single-player save and press ESC, then choose &quot;Open to LAN&quot;.</source>
        <translation>请启动游戏，打开单人存档，按下 ESC 键，选择「对局域网开放」</translation>
    </message>
    <message>
        <source>The room code appears once a Minecraft world has been found.</source>
        <translation>找到 Minecraft 世界后将显示房间码。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>LaunchView</name>
    <message>
        <source>Auth service</source>
        <translation>认证服务</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>角色名</translation>
    </message>
    <message>
        <source>Preparing download</source>
        <translation>正在准备下载</translation>
    </message>
    <message>
        <source>Refreshing account</source>
        <translation>正在刷新账户</translation>
    </message>
    <message>
        <source>Verifying game files</source>
        <translation>正在校验游戏文件</translation>
    </message>
    <message>
        <source>Downloading game files %1 / %2</source>
        <translation>正在下载游戏文件 %1 / %2</translation>
    </message>
    <message>
        <source>Checking Java runtime</source>
        <translation>正在检查 Java 运行环境</translation>
    </message>
    <message>
        <source>Downloading Java %1/%2</source>
        <translation>正在下载 Java %1/%2</translation>
    </message>
    <message>
        <source>Installing %1</source>
        <translation>正在安装 %1</translation>
    </message>
    <message>
        <source>Downloading %1 installer</source>
        <translation>正在下载 %1 安装器</translation>
    </message>
    <message>
        <source>Downloading dependencies</source>
        <translation>正在下载依赖项</translation>
    </message>
    <message>
        <source>Running %1 installer: %2</source>
        <translation>正在运行 %1 安装器：%2</translation>
    </message>
    <message>
        <source>Preparing to launch</source>
        <translation>正在准备启动</translation>
    </message>
    <message>
        <source>Generating launch script</source>
        <translation>正在生成启动脚本</translation>
    </message>
    <message>
        <source>Waiting for game process to start</source>
        <translation>正在等待游戏进程启动</translation>
    </message>
    <message>
        <source>Game started</source>
        <translation>游戏已启动</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>错误：%1</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>正在准备</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Search or type a command…</source>
        <translation>搜索或输入命令…</translation>
    </message>
</context>
<context>
    <name>MicrosoftErrorPanel</name>
    <message>
        <source>Login failed: %1</source>
        <translation>登录失败：%1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>MicrosoftProgressPanel</name>
    <message>
        <source>Preparing to log in</source>
        <translation>正在准备登录</translation>
    </message>
    <message>
        <source>Requesting a device code</source>
        <translation>正在请求设备代码</translation>
    </message>
    <message>
        <source>Getting the access token</source>
        <translation>正在获取访问令牌</translation>
    </message>
    <message>
        <source>Signing in to Xbox</source>
        <translation>正在登录 Xbox</translation>
    </message>
    <message>
        <source>Verifying XSTS</source>
        <translation>正在验证 XSTS</translation>
    </message>
    <message>
        <source>Getting the Minecraft access token</source>
        <translation>正在获取 Minecraft 访问令牌</translation>
    </message>
    <message>
        <source>Getting the game profile</source>
        <translation>正在获取游戏角色</translation>
    </message>
    <message>
        <source>Saving the account</source>
        <translation>正在保存账户</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ModLoaderChooser</name>
    <message>
        <source>No versions of this loader for this Minecraft version</source>
        <translation>此加载器没有适用于该 Minecraft 版本的版本</translation>
    </message>
</context>
<context>
    <name>ModpacksPage</name>
    <message>
        <source>Modpacks</source>
        <translation>整合包列表</translation>
    </message>
</context>
<context>
    <name>ModsPage</name>
    <message>
        <source>Mods</source>
        <translation>模组列表</translation>
    </message>
    <message>
        <source>Consider downloading some mods from the internet</source>
        <translation>考虑从互联网下载一些模组</translation>
    </message>
</context>
<context>
    <name>MonthLabel</name>
    <message>
        <source>%1月</source>
        <extracomment>A month above the heat map; %1 is its number (3 for March).</extracomment>
        <translation>%1月</translation>
    </message>
</context>
<context>
    <name>Multiplayer</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Hide window (connection stays open)</source>
        <translation>隐藏窗口（不会断开连接）</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>完成！</translation>
    </message>
    <message>
        <source>Downloading the Pelmo Ravlet extension</source>
        <translation>正在下载 Pelmo Ravlet 扩展</translation>
    </message>
    <message>
        <source>Preparing to download the Pelmo Ravlet extension</source>
        <translation>正在准备下载 Pelmo Ravlet 扩展</translation>
    </message>
    <message>
        <source>The Pelmo Ravlet extension could not be downloaded</source>
        <translation>无法下载 Pelmo Ravlet 扩展</translation>
    </message>
</context>
<context>
    <name>MultiplayerFrame</name>
    <message>
        <source>Multiplayer</source>
        <translation>多人游戏</translation>
    </message>
</context>
<context>
    <name>MusicPanel</name>
    <message>
        <source>No music</source>
        <translation>没有音乐</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>随机播放</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>循环播放</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一首</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一首</translation>
    </message>
    <message>
        <source>Open music folder</source>
        <translation>打开音乐文件夹</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>播放列表</translation>
    </message>
</context>
<context>
    <name>NoAccountButton</name>
    <message>
        <source>Not logged in</source>
        <translation>未登录</translation>
    </message>
</context>
<context>
    <name>NoAccountCard</name>
    <message>
        <source>Add account</source>
        <translation>添加账户</translation>
    </message>
    <message>
        <source>No account selected</source>
        <translation>未选择账户</translation>
    </message>
</context>
<context>
    <name>NoCapesText</name>
    <message>
        <source>No capes available</source>
        <translation>没有可用的披风</translation>
    </message>
</context>
<context>
    <name>NoLaunchesText</name>
    <message>
        <source>No launches recorded yet</source>
        <translation>暂无启动记录</translation>
    </message>
</context>
<context>
    <name>NoticeDialog</name>
    <message>
        <source>Cancel launch</source>
        <translation>取消启动</translation>
    </message>
</context>
<context>
    <name>OfflineProfileForm</name>
    <message>
        <source>Log in without any auth service. Skins are usually invisible in multiplayer, and servers with online-mode enabled will not let you join.</source>
        <translation>不通过任何认证服务登录。在多人游戏中通常无法显示皮肤，且无法加入启用了正版验证的服务器。</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Enable advanced settings</source>
        <translation>启用高级设置</translation>
    </message>
    <message>
        <source>UUID</source>
        <translation>UUID</translation>
    </message>
    <message>
        <source>The UUID you entered is not valid</source>
        <translation>你输入的 UUID 无效</translation>
    </message>
    <message>
        <source>The unique identifier of a Minecraft player</source>
        <translation>Minecraft 玩家的唯一标识符</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Create offline profile</source>
        <translation>创建离线角色</translation>
    </message>
    <message>
        <source>The profile could not be saved: %1</source>
        <translation>无法保存角色：%1</translation>
    </message>
</context>
<context>
    <name>OptionRows</name>
    <message>
        <source>Launch options</source>
        <translation>启动选项</translation>
    </message>
    <message>
        <source>Quit launcher after launching game</source>
        <translation>启动游戏后退出启动器</translation>
    </message>
    <message>
        <source>The launcher will not attempt to verify or repair game files before launching</source>
        <translation>启动游戏前启动器将不会尝试检查或补全游戏文件</translation>
    </message>
    <message>
        <source>Set background image</source>
        <translation>设置背景图像</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>Remove image</source>
        <translation>移除图像</translation>
    </message>
    <message>
        <source>Background image darkness</source>
        <translation>背景图像暗度</translation>
    </message>
    <message>
        <source>Use instance background as launcher background</source>
        <translation>将实例背景用作启动器背景</translation>
    </message>
    <message>
        <source>Selected %1</source>
        <translation>已选择 %1</translation>
    </message>
    <message>
        <source>Enable instance-specific settings</source>
        <translation>启用实例独立设置</translation>
    </message>
    <message>
        <source>Window size</source>
        <translation>窗口大小</translation>
    </message>
    <message>
        <source>Initial game window size</source>
        <translation>游戏窗口的初始大小</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Skip game file check</source>
        <translation>跳过游戏文件检查</translation>
    </message>
    <message>
        <source>Auto-allocate memory</source>
        <translation>自动分配内存</translation>
    </message>
    <message>
        <source>Manual memory allocation</source>
        <translation>手动分配内存</translation>
    </message>
    <message>
        <source>Manually set the maximum Java heap size. Takes effect when auto-allocation is disabled</source>
        <translation>手动设置 Java 最大堆内存。关闭自动分配时生效</translation>
    </message>
    <message>
        <source>Advanced launch options</source>
        <translation>高级启动选项</translation>
    </message>
    <message>
        <source>Java garbage collector</source>
        <translation>Java 垃圾回收器</translation>
    </message>
    <message>
        <source>Extra JVM arguments</source>
        <translation>额外 JVM 参数</translation>
    </message>
    <message>
        <source>Appended after default JVM arguments</source>
        <translation>追加在默认 JVM 参数之后</translation>
    </message>
    <message>
        <source>Extra game arguments</source>
        <translation>额外游戏参数</translation>
    </message>
    <message>
        <source>Additional arguments for the game</source>
        <translation>传递给游戏的额外参数</translation>
    </message>
    <message>
        <source>Extra class paths</source>
        <translation>额外类路径</translation>
    </message>
    <message>
        <source>Separated by semicolons on Windows, colons on other systems</source>
        <translation>Windows 上以分号分隔，其他系统上以冒号分隔</translation>
    </message>
    <message>
        <source>Execute before launch</source>
        <translation>启动前执行</translation>
    </message>
    <message>
        <source>Added before the launch command</source>
        <translation>添加在启动命令之前</translation>
    </message>
    <message>
        <source>Wrap command</source>
        <translation>包装命令</translation>
    </message>
    <message>
        <source>Added at the beginning of the launch command</source>
        <translation>添加在启动命令的开头</translation>
    </message>
    <message>
        <source>Execute after launch</source>
        <translation>启动后执行</translation>
    </message>
    <message>
        <source>Added at the end of the launch script</source>
        <translation>添加在启动脚本的末尾</translation>
    </message>
    <message>
        <source>Ignore invalid Minecraft certificates</source>
        <translation>忽略无效的 Minecraft 证书</translation>
    </message>
    <message>
        <source>Adds -Dfml.ignoreInvalidMinecraftCertificates=true to JVM arguments</source>
        <translation>在 JVM 参数中添加 -Dfml.ignoreInvalidMinecraftCertificates=true</translation>
    </message>
    <message>
        <source>Ignore patch discrepancies</source>
        <translation>忽略补丁差异</translation>
    </message>
    <message>
        <source>Adds -Dfml.ignorePatchDiscrepancies=true to JVM arguments</source>
        <translation>在 JVM 参数中添加 -Dfml.ignorePatchDiscrepancies=true</translation>
    </message>
    <message>
        <source>Delete instance</source>
        <translation>删除实例</translation>
    </message>
    <message>
        <source>Deleting this instance will permanently lose all saves, resource packs, and other game data</source>
        <translation>删除此实例将永久丢失所有存档、资源包及其他游戏数据</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>内存</translation>
    </message>
    <message>
        <source>Update channel</source>
        <translation>更新通道</translation>
    </message>
    <message>
        <source>Data storage</source>
        <translation>数据存储</translation>
    </message>
    <message>
        <source>Manage installed Java runtimes</source>
        <translation>管理已安装的 Java 运行环境</translation>
    </message>
    <message>
        <source>Disabling a Java installation prevents the launcher from using it to launch the game</source>
        <translation>关闭某个 Java 后，启动器将不会使用它来启动游戏</translation>
    </message>
    <message>
        <source>Follow system</source>
        <translation>跟随系统设置</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>正式版</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>测试版</translation>
    </message>
    <message>
        <source>Launcher data</source>
        <translation>启动器数据</translation>
    </message>
    <message>
        <source>Minecraft install</source>
        <translation>Minecraft 安装目录</translation>
    </message>
    <message>
        <source>Instances and game data</source>
        <translation>实例与游戏数据</translation>
    </message>
    <message>
        <source>Basic settings</source>
        <translation>基础设置</translation>
    </message>
    <message>
        <source>Background parallax</source>
        <translation>背景视差</translation>
    </message>
    <message>
        <source>Background music</source>
        <translation>背景音乐</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>调色板</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>背景图像</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Follow system dark mode</source>
        <translation>跟随系统深色模式</translation>
    </message>
    <message>
        <source>Uses Latte when the system is set to light mode, otherwise uses Mocha</source>
        <translation>系统为浅色模式时使用 Latte，否则使用 Mocha</translation>
    </message>
    <message>
        <source>Custom background image</source>
        <translation>自定义背景图像</translation>
    </message>
    <message>
        <source>Select an image as the launcher background. Instance backgrounds take priority</source>
        <translation>选择一张图片作为启动器背景。实例背景优先</translation>
    </message>
    <message>
        <source>3D background camera movement</source>
        <translation>3D 背景镜头移动</translation>
    </message>
    <message>
        <source>When disabled, the camera stops moving forward and the background stops updating after rendering, completely eliminating background overhead</source>
        <translation>关闭后，镜头停止前进，背景渲染后不再更新，完全消除背景开销</translation>
    </message>
    <message>
        <source>When disabled, the background no longer moves with the mouse</source>
        <translation>关闭后，背景不再随鼠标移动</translation>
    </message>
    <message>
        <source>Enable background music</source>
        <translation>启用背景音乐</translation>
    </message>
    <message>
        <source>Play background music in the launcher.</source>
        <translation>在启动器中播放背景音乐。</translation>
    </message>
    <message>
        <source>Resume on start</source>
        <translation>启动时继续播放</translation>
    </message>
    <message>
        <source>Resume the last track and its progress when the application starts.</source>
        <translation>应用启动时从上次的曲目和进度继续播放。</translation>
    </message>
    <message>
        <source>Audio visualizer</source>
        <translation>音频可视化</translation>
    </message>
    <message>
        <source>Show audio visualization at the bottom of the game page.</source>
        <translation>在游戏页面底部显示音频可视化效果。</translation>
    </message>
    <message>
        <source>Pause on game launch</source>
        <translation>游戏启动时暂停</translation>
    </message>
    <message>
        <source>Automatically pause background music when the game finishes launching.</source>
        <translation>游戏启动完成后自动暂停背景音乐。</translation>
    </message>
    <message>
        <source>Open music folder</source>
        <translation>打开音乐文件夹</translation>
    </message>
    <message>
        <source>Place the music you want to play in this folder.</source>
        <translation>将想要播放的音乐放入此文件夹。</translation>
    </message>
    <message>
        <source>Master volume</source>
        <translation>主音量</translation>
    </message>
    <message>
        <source>Master volume (window inactive)</source>
        <translation>主音量（窗口未激活时）</translation>
    </message>
    <message>
        <source>Download options</source>
        <translation>下载选项</translation>
    </message>
    <message>
        <source>Max connections</source>
        <translation>最大连接数</translation>
    </message>
    <message>
        <source>Limit the number of simultaneous connections to servers. Only applies to downloads during installation. Setting too high may reduce speed!</source>
        <translation>限制与服务器的同时连接数。仅对安装过程中的下载生效。设置过高可能会降低速度！</translation>
    </message>
    <message>
        <source>Max download speed (B/s)</source>
        <translation>最大下载速度 (B/s)</translation>
    </message>
    <message>
        <source>Limit download speed. Only applies to downloads during installation. Must be greater than 1024 to take effect. Set to 0 to disable</source>
        <translation>限制下载速度。仅对安装过程中的下载生效。需大于 1024 才会生效，设为 0 则不限制</translation>
    </message>
    <message>
        <source>Mirror servers</source>
        <translation>镜像服务器</translation>
    </message>
    <message>
        <source>Download game files from alternative sources</source>
        <translation>从其他下载源获取游戏文件</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>代理</translation>
    </message>
    <message>
        <source>Use system proxy (requires app restart)</source>
        <translation>使用系统代理（需要重启应用）</translation>
    </message>
    <message>
        <source>Currently only proxy via environment variables is supported</source>
        <translation>目前仅支持通过环境变量设置代理</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>辅助功能</translation>
    </message>
    <message>
        <source>Release update reminder</source>
        <translation>正式版更新提醒</translation>
    </message>
    <message>
        <source>Show a reminder dialog when a Minecraft release is published</source>
        <translation>Minecraft 正式版发布时弹窗提醒</translation>
    </message>
    <message>
        <source>Snapshot update reminder</source>
        <translation>快照版更新提醒</translation>
    </message>
    <message>
        <source>Show a reminder dialog when a Minecraft snapshot is published</source>
        <translation>Minecraft 快照版发布时弹窗提醒</translation>
    </message>
    <message>
        <source>Auto-change game language</source>
        <translation>自动切换游戏语言</translation>
    </message>
    <message>
        <source>Set the game language to your launcher language on first launch</source>
        <translation>首次启动游戏时将游戏语言设为启动器语言</translation>
    </message>
    <message>
        <source>High contrast mode</source>
        <translation>高对比度模式</translation>
    </message>
    <message>
        <source>Enable high contrast mode for the current theme (if available)</source>
        <translation>为当前主题启用高对比度模式（如可用）</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>反馈</translation>
    </message>
    <message>
        <source>Submit feedback</source>
        <translation>提交反馈</translation>
    </message>
    <message>
        <source>Open a GitHub Issue. Remember to upload launcher logs when reporting bugs</source>
        <translation>创建 GitHub Issue。报告问题时请记得上传启动器日志</translation>
    </message>
    <message>
        <source>View source code</source>
        <translation>查看源代码</translation>
    </message>
    <message>
        <source>View the launcher source code on GitHub</source>
        <translation>在 GitHub 上查看启动器源代码</translation>
    </message>
    <message>
        <source>View launcher logs</source>
        <translation>查看启动器日志</translation>
    </message>
    <message>
        <source>Open the launcher log folder. Please upload logs when reporting issues</source>
        <translation>打开启动器日志文件夹。报告问题时请上传日志</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>鸣谢</translation>
    </message>
    <message>
        <source>The UI interaction style of Pelmo Launcher is inspired by %1</source>
        <translation>Pelmo Launcher 的界面交互风格受 %1 启发</translation>
    </message>
    <message>
        <source>The four built-in color schemes of Pelmo Launcher come from Catppuccin</source>
        <translation>Pelmo Launcher 的四种内置配色方案来自 Catppuccin</translation>
    </message>
    <message>
        <source>BMCLAPI mirrors Minecraft downloads; it can be added to the mirror lists in config.toml to speed up downloads of some Minecraft resources</source>
        <translation>BMCLAPI 提供 Minecraft 下载镜像，可将其添加到 config.toml 的镜像列表中，以加快部分 Minecraft 资源的下载</translation>
    </message>
    <message>
        <source>Auto-install Java runtime</source>
        <translation>自动安装 Java 运行环境</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Auto update</source>
        <translation>自动更新</translation>
    </message>
    <message>
        <source>Automatically download and install updates when available</source>
        <translation>有可用更新时自动下载并安装</translation>
    </message>
    <message>
        <source>Updates are provided by your package manager</source>
        <translation>更新由你的包管理器提供</translation>
    </message>
    <message>
        <source>Controls how frequently the launcher receives updates</source>
        <translation>控制启动器接收更新的频率</translation>
    </message>
    <message>
        <source>Open setup wizard</source>
        <translation>打开设置向导</translation>
    </message>
    <message>
        <source>The setup wizard guides you through basic launcher settings</source>
        <translation>设置向导将引导你完成启动器的基础设置</translation>
    </message>
    <message>
        <source>When enabled, the launcher will automatically download the appropriate Java runtime before launching. When disabled, only system-installed Java will be used</source>
        <translation>启用后，启动器会在启动前自动下载合适的 Java 运行环境。关闭后仅使用系统已安装的 Java</translation>
    </message>
    <message>
        <source>W</source>
        <comment>window width</comment>
        <translation>宽</translation>
    </message>
    <message>
        <source>H</source>
        <comment>window height</comment>
        <translation>高</translation>
    </message>
    <message>
        <source>Limit the number of simultaneous connections to servers. Only applies to downloads during installation. Setting too high may reduce speed! Downloads use %1 at a time.</source>
        <translation>限制与服务器的同时连接数。仅对安装过程中的下载生效。设置过高可能会降低速度！当前同时下载 %1 个文件。</translation>
    </message>
    <message>
        <source>Reset instance</source>
        <translation>重置实例</translation>
    </message>
    <message>
        <source>Resetting this instance will lose all saves, resource packs, and other game data. Only instance configuration will be preserved</source>
        <translation>重置此实例将丢失所有存档、资源包及其他游戏数据，仅保留实例配置</translation>
    </message>
</context>
<context>
    <name>OptionStepper</name>
    <message>
        <source>Increase %1</source>
        <translation>增加%1</translation>
    </message>
    <message>
        <source>Decrease %1</source>
        <translation>减少%1</translation>
    </message>
</context>
<context>
    <name>OptionWindowSize</name>
    <message>
        <source>Window width</source>
        <translation>窗口宽度</translation>
    </message>
    <message>
        <source>Window height</source>
        <translation>窗口高度</translation>
    </message>
</context>
<context>
    <name>OverlayHost</name>
    <message>
        <source>Close %1</source>
        <translation>关闭%1</translation>
    </message>
</context>
<context>
    <name>PaletteEntryRow</name>
    <message>
        <source>Commands</source>
        <translation>命令</translation>
    </message>
    <message>
        <source>Instances</source>
        <translation>实例</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>搜索结果</translation>
    </message>
    <message>
        <source>Launch instance</source>
        <translation>启动实例</translation>
    </message>
    <message>
        <source>Create instance</source>
        <translation>创建实例</translation>
    </message>
    <message>
        <source>Add game profile</source>
        <translation>添加游戏角色</translation>
    </message>
    <message>
        <source>Search on Modrinth</source>
        <translation>在 Modrinth 上搜索</translation>
    </message>
    <message>
        <source>Search on CurseForge</source>
        <translation>在 CurseForge 上搜索</translation>
    </message>
    <message>
        <source>Modpack</source>
        <translation>整合包</translation>
    </message>
    <message>
        <source>Resource Pack</source>
        <translation>资源包</translation>
    </message>
    <message>
        <source>Shader</source>
        <translation>光影</translation>
    </message>
    <message>
        <source>Mod</source>
        <translation>模组</translation>
    </message>
    <message>
        <source>by %1</source>
        <translation>作者：%1</translation>
    </message>
</context>
<context>
    <name>PaletteQueryPlaceholder</name>
    <message>
        <source>Select an instance to launch…</source>
        <translation>选择要启动的实例…</translation>
    </message>
    <message>
        <source>Search on CurseForge…</source>
        <translation>在 CurseForge 上搜索…</translation>
    </message>
    <message>
        <source>Search on Modrinth…</source>
        <translation>在 Modrinth 上搜索…</translation>
    </message>
    <message>
        <source>Search commands or instances…</source>
        <translation>搜索命令或实例…</translation>
    </message>
</context>
<context>
    <name>PaletteSearchStatus</name>
    <message>
        <source>Type keywords to search on CurseForge</source>
        <translation>输入关键词在 CurseForge 上搜索</translation>
    </message>
    <message>
        <source>Type keywords to search on Modrinth</source>
        <translation>输入关键词在 Modrinth 上搜索</translation>
    </message>
    <message>
        <source>Search failed, please try again</source>
        <translation>搜索失败，请重试</translation>
    </message>
    <message>
        <source>No matching results</source>
        <translation>没有匹配的结果</translation>
    </message>
</context>
<context>
    <name>PickedPicture</name>
    <message>
        <source>“%1” is not a picture the launcher can read, so the background image was not changed.</source>
        <translation>「%1」不是启动器能读取的图片，背景图像未更改。</translation>
    </message>
    <message>
        <source>“%1” is damaged, incomplete or too large to show, so the background image was not changed.</source>
        <translation>「%1」已损坏、不完整或太大而无法显示，背景图像未更改。</translation>
    </message>
    <message>
        <source>“%1” could not be copied (%2), so the background image was not changed.</source>
        <translation>无法复制「%1」（%2），背景图像未更改。</translation>
    </message>
</context>
<context>
    <name>PlayerList</name>
    <message>
        <source>Waiting for other players to join...</source>
        <translation>等待其他玩家加入...</translation>
    </message>
</context>
<context>
    <name>PlaylistPopover</name>
    <message>
        <source>Nothing here</source>
        <translation>这里什么也没有</translation>
    </message>
</context>
<context>
    <name>RecentActivitySection</name>
    <message>
        <source>Recent activity</source>
        <translation>最近活动</translation>
    </message>
</context>
<context>
    <name>RecentLaunchRow</name>
    <message>
        <source>launched</source>
        <translation>启动了</translation>
    </message>
</context>
<context>
    <name>ResourcePacksPage</name>
    <message>
        <source>Resource Packs</source>
        <translation>资源包列表</translation>
    </message>
    <message>
        <source>Consider downloading some resource packs from the internet</source>
        <translation>考虑从互联网下载一些资源包</translation>
    </message>
</context>
<context>
    <name>RoomChoicePage</name>
    <message>
        <source>How well multiplayer works depends on your network environment and the other participants&apos;. If it fails, try improving your NAT type, or connect to a network with IPv6 to make it more likely to succeed.</source>
        <translation>联机效果取决于你和其他参与者的网络环境。如果失败，可以尝试改善 NAT 类型，或连接支持 IPv6 的网络，以提高成功率。</translation>
    </message>
    <message>
        <source>Create a group</source>
        <translation>创建小组</translation>
    </message>
    <message>
        <source>Create a group and get an invite code</source>
        <translation>创建小组并获取邀请码</translation>
    </message>
    <message>
        <source>Join a group</source>
        <translation>加入小组</translation>
    </message>
    <message>
        <source>Join with an invite code and enter the world</source>
        <translation>使用邀请码加入并进入世界</translation>
    </message>
</context>
<context>
    <name>RoomManagerPage</name>
    <message>
        <source>Pelmo Ravlet cross-LAN multiplayer</source>
        <translation>Pelmo Ravlet 跨局域网联机</translation>
    </message>
    <message>
        <source>Your network environment: %1</source>
        <translation>你的网络环境：%1</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>SavesPage</name>
    <message>
        <source>Saves</source>
        <translation>存档列表</translation>
    </message>
    <message>
        <source>No results match the current filter</source>
        <translation>此视图筛选条件无匹配结果</translation>
    </message>
    <message>
        <source>Consider launching the game and creating some saves</source>
        <translation>考虑启动游戏并创建一些存档</translation>
    </message>
</context>
<context>
    <name>ScreenshotsPage</name>
    <message>
        <source>Loading...</source>
        <translation>加载中...</translation>
    </message>
    <message>
        <source>No screenshots</source>
        <translation>暂无截图</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Previous screenshot</source>
        <translation>上一张截图</translation>
    </message>
    <message>
        <source>Next screenshot</source>
        <translation>下一张截图</translation>
    </message>
    <message>
        <source>Close %1</source>
        <translation>关闭%1</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>截图列表</translation>
    </message>
</context>
<context>
    <name>SettingsRowControl</name>
    <message>
        <source>Decrease</source>
        <translation>减少</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>增加</translation>
    </message>
</context>
<context>
    <name>SettingsRowTitleMarker</name>
    <message>
        <source>Restore defaults</source>
        <translation>恢复默认值</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>启动选项</translation>
    </message>
    <message>
        <source>Java</source>
        <translation>Java 虚拟机</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外观与动效</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>辅助功能</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>The new folder lies inside the current one, or around it</source>
        <translation>新文件夹位于当前文件夹之内，或包含当前文件夹</translation>
    </message>
    <message>
        <source>The new folder cannot be written</source>
        <translation>无法写入新文件夹</translation>
    </message>
    <message>
        <source>The new folder has too little free space</source>
        <translation>新文件夹的可用空间不足</translation>
    </message>
    <message>
        <source>The new folder already holds an entry of the same name</source>
        <translation>新文件夹中已存在同名项目</translation>
    </message>
    <message>
        <source>Moving the data failed: %1</source>
        <translation>移动数据失败：%1</translation>
    </message>
    <message>
        <source>The data cannot move while a game or an installation runs</source>
        <translation>游戏或安装正在进行时无法移动数据</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>选择图像</translation>
    </message>
    <message>
        <source>The settings could not be saved: %1 Your changes are kept, and the launcher tries again.</source>
        <translation>无法保存设置：%1你的更改已保留，启动器会再次尝试。</translation>
    </message>
    <message>
        <source>The settings file could not be read (%1). It was kept as %2, and the launcher starts with the default settings.</source>
        <translation>无法读取设置文件（%1）。该文件已保存为 %2，启动器将以默认设置启动。</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read (%2). The launcher uses the default settings in this run and leaves the file as it is.</source>
        <translation>无法读取设置文件 %1（%2）。本次运行中启动器使用默认设置，并保持该文件不变。</translation>
    </message>
    <message>
        <source>The storage locations file could not be read (%1). It was kept as %2; the launcher uses its default folders until you choose others.</source>
        <translation>无法读取存储位置文件（%1）。它已保存为 %2；在你选择其他文件夹之前，启动器将使用默认文件夹。</translation>
    </message>
    <message>
        <source>The storage locations file could not be read (%1) and could not be kept aside (%2). The launcher uses its default folders and does not write over the file.</source>
        <translation>无法读取存储位置文件（%1），也无法将其移到一旁（%2）。启动器将使用默认文件夹，且不会覆盖该文件。</translation>
    </message>
    <message>
        <source>The move put off for later could not be read from %1 (%2). The file was kept as %3; choose the folder again to move it.</source>
        <translation>无法从 %1 读取推迟的移动（%2）。该文件已保留为 %3；请重新选择文件夹以进行移动。</translation>
    </message>
    <message>
        <source>The move put off for later could not be read from %1 (%2) and could not be kept aside (%3). The file is left as it is.</source>
        <translation>无法从 %1 读取推迟的移动（%2），也无法将该文件移到一旁（%3）。该文件保持原样。</translation>
    </message>
    <message>
        <source>A move of the data to %1 was interrupted. It has now been completed.</source>
        <translation>数据移动到 %1 的过程曾被中断，现已完成。</translation>
    </message>
    <message>
        <source>A move of the data to %1 was interrupted. The data is back in %2.</source>
        <translation>数据移动到 %1 的过程曾被中断，数据已回到 %2。</translation>
    </message>
    <message>
        <source>A move of the data was interrupted and could be neither completed nor undone: %1. Nothing was removed.</source>
        <translation>数据移动曾被中断，既无法完成也无法撤销：%1。没有删除任何内容。</translation>
    </message>
    <message>
        <source>Left in the old place, as another disk or mount is there: %1</source>
        <translation>因其中是另一个磁盘或挂载点，已留在原位置：%1</translation>
    </message>
</context>
<context>
    <name>SetupAccountStep</name>
    <message>
        <source>Account added!</source>
        <translation>账户已添加！</translation>
    </message>
    <message>
        <source>The following profile has been set as default. The launcher will use this profile to log in to the game when no profile is assigned to an instance</source>
        <translation>以下角色已设为默认。实例未指定角色时，启动器将使用此角色登录游戏</translation>
    </message>
</context>
<context>
    <name>SetupImportStep</name>
    <message>
        <source>Import instances</source>
        <translation>导入实例</translation>
    </message>
    <message>
        <source>Import previously played instances from other launchers to get started quickly</source>
        <translation>你可以从其他启动器导入先前游玩的实例以便快速开始游戏</translation>
    </message>
    <message>
        <source>If you&apos;re new to Minecraft, you can also create a blank instance with the latest version right away</source>
        <translation>如果你第一次接触 Minecraft，你也可以选择以最新 Minecraft 版本立刻创建空白实例</translation>
    </message>
    <message>
        <source>Neither the release instance nor the snapshot instance could be created, so setup is not finished yet.</source>
        <translation>正式版实例和快照版实例均未能创建，因此首次启动设置尚未完成。</translation>
    </message>
    <message>
        <source>The snapshot instance could not be created, so setup is not finished yet.</source>
        <translation>未能创建快照版实例，因此首次启动设置尚未完成。</translation>
    </message>
    <message>
        <source>The release instance could not be created, so setup is not finished yet.</source>
        <translation>未能创建正式版实例，因此首次启动设置尚未完成。</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Skip and finish</source>
        <translation>跳过并完成</translation>
    </message>
</context>
<context>
    <name>SetupJavaStep</name>
    <message>
        <source>Java settings</source>
        <translation>Java 设置</translation>
    </message>
    <message>
        <source>Pelmo Launcher can greatly simplify Java environment configuration. Enable &quot;Auto-install Java runtime&quot; to avoid manual installation!</source>
        <translation>Pelmo Launcher 可以大大简化 Java 环境的配置。启用「自动安装 Java 运行环境」，免去手动安装的麻烦！</translation>
    </message>
    <message>
        <source>Note: Auto-installation of Java may not be available on the current platform. It is recommended to install Java manually and disable &quot;Auto-install Java runtime&quot;</source>
        <translation>注意：当前平台可能无法自动安装 Java。建议手动安装 Java 并关闭「自动安装 Java 运行环境」</translation>
    </message>
</context>
<context>
    <name>SetupLanguageStep</name>
    <message>
        <source>Welcome</source>
        <translation>欢迎</translation>
    </message>
    <message>
        <source>Welcome to the first-run setup wizard!</source>
        <translation>欢迎使用首次启动设置向导！</translation>
    </message>
    <message>
        <source>Pelmo Launcher is highly customizable, but the complex settings might be overwhelming.</source>
        <translation>Pelmo Launcher 高度可定制，但繁多的设置可能让人无所适从。</translation>
    </message>
    <message>
        <source>This wizard will quickly walk you through some important settings so you can start playing right away.</source>
        <translation>本向导将带你快速完成一些重要设置，让你马上开始游戏。</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
</context>
<context>
    <name>SetupLaunchOptionsStep</name>
    <message>
        <source>Game launch options</source>
        <translation>游戏启动选项</translation>
    </message>
    <message>
        <source>Here are some basic launch options. You can change more options later in Settings and instance-specific settings.</source>
        <translation>这里是一些基础启动选项。你可以稍后在设置和实例设置中更改更多选项。</translation>
    </message>
</context>
<context>
    <name>SetupPaletteStep</name>
    <message>
        <source>Choose a color scheme</source>
        <translation>选择配色方案</translation>
    </message>
    <message>
        <source>Follow system dark mode</source>
        <translation>跟随系统深色模式</translation>
    </message>
    <message>
        <source>Uses Latte when the system is set to light mode, otherwise uses Mocha</source>
        <translation>系统为浅色模式时使用 Latte，否则使用 Mocha</translation>
    </message>
    <message>
        <source>Pelmo Launcher supports multiple color schemes. Pick one that suits your style.</source>
        <translation>Pelmo Launcher 支持多种配色方案，选择一个适合你的风格吧。</translation>
    </message>
</context>
<context>
    <name>SetupStepTitle</name>
    <message>
        <source>%1, step %2 of %3</source>
        <translation>%1，第 %2 步，共 %3 步</translation>
    </message>
</context>
<context>
    <name>SetupStorageStep</name>
    <message>
        <source>Data storage</source>
        <translation>数据存储</translation>
    </message>
    <message>
        <source>Choose where Pelmo Launcher keeps its data. You can change this later in Settings.</source>
        <translation>选择 Pelmo Launcher 存放数据的位置。之后可以在设置中更改。</translation>
    </message>
    <message>
        <source>Launcher data</source>
        <translation>启动器数据</translation>
    </message>
    <message>
        <source>Minecraft install</source>
        <translation>Minecraft 安装目录</translation>
    </message>
    <message>
        <source>Instances and game data</source>
        <translation>实例与游戏数据</translation>
    </message>
</context>
<context>
    <name>SetupView</name>
    <message>
        <source>Create instance with latest release</source>
        <translation>以最新正式版创建实例</translation>
    </message>
    <message>
        <source>Create instance with latest snapshot</source>
        <translation>以最新快照版创建实例</translation>
    </message>
    <message>
        <source>Creating...</source>
        <translation>正在创建...</translation>
    </message>
    <message>
        <source>An error occurred</source>
        <translation>出现错误</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>First-run setup</source>
        <translation>首次启动设置</translation>
    </message>
    <message>
        <source>Customize Pelmo Launcher to suit your preferences</source>
        <translation>按你的喜好定制 Pelmo Launcher</translation>
    </message>
    <message>
        <source>Let&apos;s get started!</source>
        <translation>让我们开始吧！</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Next (Color scheme)</source>
        <translation>下一步（配色方案）</translation>
    </message>
    <message>
        <source>Next (Add account)</source>
        <translation>下一步（添加账户）</translation>
    </message>
    <message>
        <source>Next (Java settings)</source>
        <translation>下一步（Java 设置）</translation>
    </message>
    <message>
        <source>Next (Launch options)</source>
        <translation>下一步（启动选项）</translation>
    </message>
    <message>
        <source>Next (Import instances)</source>
        <translation>下一步（导入实例）</translation>
    </message>
    <message>
        <source>Microsoft (Official account)</source>
        <translation>微软（正版账户）</translation>
    </message>
    <message>
        <source>Yggdrasil (External login)</source>
        <translation>Yggdrasil（外置登录）</translation>
    </message>
    <message>
        <source>No auth service (Offline account)</source>
        <translation>无认证服务（离线账户）</translation>
    </message>
    <message>
        <source>Launcher data</source>
        <translation>启动器数据</translation>
    </message>
    <message>
        <source>Minecraft install</source>
        <translation>Minecraft 安装目录</translation>
    </message>
    <message>
        <source>Instances and game data</source>
        <translation>实例与游戏数据</translation>
    </message>
    <message>
        <source>%1: the chosen folder lies inside the current one, or around it</source>
        <translation>%1：所选文件夹位于当前文件夹之内，或包含当前文件夹</translation>
    </message>
    <message>
        <source>%1: the chosen folder overlaps the folder of other game data</source>
        <translation>%1：所选文件夹与其他游戏数据的文件夹重叠</translation>
    </message>
    <message>
        <source>Could not save the storage locations: %1</source>
        <translation>无法保存存储位置：%1</translation>
    </message>
    <message>
        <source>Could not move %1: %2</source>
        <translation>无法移动%1：%2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Waiting for the new instance to be created…</source>
        <translation>正在等待新实例创建完成…</translation>
    </message>
    <message>
        <source>Close %1</source>
        <translation>关闭%1</translation>
    </message>
</context>
<context>
    <name>SetupWizard</name>
    <message>
        <source>Latest release</source>
        <translation>最新正式版</translation>
    </message>
    <message>
        <source>Latest snapshot</source>
        <translation>最新快照版</translation>
    </message>
</context>
<context>
    <name>StorageFolderWindow</name>
    <message>
        <source>Launcher data</source>
        <translation>启动器数据</translation>
    </message>
    <message>
        <source>Minecraft install</source>
        <translation>Minecraft 安装目录</translation>
    </message>
    <message>
        <source>Instances and game data</source>
        <translation>实例与游戏数据</translation>
    </message>
    <message>
        <source>The folder %1 that you chose for this does not exist. If it is on a drive that is not connected, connect the drive and start the launcher again.</source>
        <translation>你为此选择的文件夹 %1 不存在。如果它位于未连接的驱动器上，请连接该驱动器后重新启动启动器。</translation>
    </message>
    <message>
        <source>%1, which you chose for this, is a file, not a folder.</source>
        <translation>你为此选择的 %1 是一个文件，而不是文件夹。</translation>
    </message>
    <message>
        <source>The folder %1 that you chose for this cannot be used: %2</source>
        <translation>你为此选择的文件夹 %1 无法使用：%2</translation>
    </message>
    <message>
        <source>The folder could not be created: %1</source>
        <translation>无法创建文件夹：%1</translation>
    </message>
    <message>
        <source>The new folder could not be saved: %1</source>
        <translation>无法保存新文件夹：%1</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 不是文件夹。</translation>
    </message>
    <message>
        <source>Choose another folder…</source>
        <translation>选择其他文件夹…</translation>
    </message>
    <message>
        <source>Create it</source>
        <translation>创建文件夹</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>StorageNotice</name>
    <message>
        <source>Moving the data to the new folder. The launcher restarts when it is done.</source>
        <translation>正在将数据移动到新文件夹，完成后启动器将重启。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Moving the data to the new folder. The launcher closes when it is done.</source>
        <translation>正在将数据移动到新文件夹，完成后启动器将关闭。</translation>
    </message>
</context>
<context>
    <name>TagRules</name>
    <message>
        <source>Last played: </source>
        <translation>上次游玩: </translation>
    </message>
    <message>
        <source>Survival</source>
        <translation>生存</translation>
    </message>
    <message>
        <source>Creative</source>
        <translation>创造</translation>
    </message>
    <message>
        <source>Adventure</source>
        <translation>冒险</translation>
    </message>
    <message>
        <source>Spectator</source>
        <translation>旁观</translation>
    </message>
    <message>
        <source>Cheats</source>
        <translation>作弊</translation>
    </message>
</context>
<context>
    <name>TempFolderWindow</name>
    <message>
        <source>Pelmo Launcher cannot start: it could not make a folder for its temporary files (%1).</source>
        <translation>Pelmo Launcher 无法启动：无法为其临时文件创建文件夹（%1）。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>TextFormat</name>
    <message>
        <source>%1 sec</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>%1 hr</source>
        <translation>%1 小时</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>刚刚</translation>
    </message>
    <message>
        <source>1 hour ago</source>
        <translation>1 小时前</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>昨天</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <translation>%1月%2日</translation>
    </message>
    <message>
        <source>Never played</source>
        <translation>从未运行</translation>
    </message>
    <message>
        <source>%1/%2/%3</source>
        <translation>%3年%1月%2日</translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>%n 小时前</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
</context>
<context>
    <name>VersionChooser</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Version category</source>
        <translation>版本类别</translation>
    </message>
    <message>
        <source>Releases</source>
        <translation>正式版</translation>
    </message>
    <message>
        <source>Snapshots</source>
        <translation>快照版</translation>
    </message>
    <message>
        <source>Old versions</source>
        <translation>远古版</translation>
    </message>
</context>
<context>
    <name>VersionChooserEntry</name>
    <message>
        <source>Open wiki page</source>
        <translation>打开 Wiki 页面</translation>
    </message>
</context>
<context>
    <name>WeekdayLabel</name>
    <message>
        <source>Mon</source>
        <translation>周一</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>周三</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>周五</translation>
    </message>
</context>
<context>
    <name>YggdrasilAuthServiceLine</name>
    <message>
        <source>Auth service: %1</source>
        <translation>认证服务：%1</translation>
    </message>
</context>
<context>
    <name>YggdrasilDescription</name>
    <message>
        <source>Sign in to a Minecraft account through a third-party Yggdrasil auth server — for skin sites, self-hosted auth servers and other unofficial account systems.</source>
        <translation>通过第三方 Yggdrasil 认证服务器登录 Minecraft 账户，适用于皮肤站、自建认证服务器及其他非官方账户系统。</translation>
    </message>
</context>
<context>
    <name>YggdrasilErrorView</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>YggdrasilProfileChoice</name>
    <message>
        <source>This account has more than one profile — choose the ones to add</source>
        <translation>此账户有多个角色，请选择要添加的角色</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Add profiles</source>
        <translation>添加角色</translation>
    </message>
    <message>
        <source>The profiles could not be saved: %1</source>
        <translation>无法保存角色：%1</translation>
    </message>
</context>
<context>
    <name>YggdrasilProfileListRow</name>
    <message>
        <source> (added)</source>
        <translation>（已添加）</translation>
    </message>
</context>
<context>
    <name>YggdrasilProgressView</name>
    <message>
        <source>Please wait</source>
        <translation>请稍候</translation>
    </message>
</context>
<context>
    <name>YggdrasilSignInForm</name>
    <message>
        <source>Auth server address (API root)</source>
        <translation>认证服务器地址（API 根地址）</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Verify and add profile</source>
        <translation>验证并添加角色</translation>
    </message>
</context>
</TS>
