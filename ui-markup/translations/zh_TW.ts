<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AboutFooter</name>
    <message>
        <source>Pelmo Launcher is not an official Minecraft product and is not approved or associated with Mojang Studios. &quot;Minecraft&quot; is a trademark of Mojang AB. Any use of the Minecraft brand in this project complies with the Mojang Studios </source>
        <translation>Pelmo Launcher 並非 Minecraft 官方產品，未經 Mojang Studios 認可，也與 Mojang Studios 無關。「Minecraft」是 Mojang AB 的商標。本專案對 Minecraft 品牌的任何使用均遵守 Mojang Studios 的</translation>
    </message>
    <message>
        <source>Brand and Asset Guidelines</source>
        <translation>品牌與素材使用準則</translation>
    </message>
    <message>
        <source>.</source>
        <translation>。</translation>
    </message>
    <message>
        <source>Copyright © the Pelmo Launcher developers</source>
        <translation>Copyright © Pelmo Launcher 開發者</translation>
    </message>
</context>
<context>
    <name>AccountAdd</name>
    <message>
        <source>Pelmo Launcher did not receive a valid sign-in. Close this tab and try again.</source>
        <translation>Pelmo Launcher 未收到有效的登入資訊。請關閉此分頁後再試一次。</translation>
    </message>
    <message>
        <source>Sign-in failed</source>
        <translation>登入失敗</translation>
    </message>
    <message>
        <source>You can close this tab and go back to Pelmo Launcher.</source>
        <translation>你可以關閉此分頁並返回 Pelmo Launcher。</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>已登入</translation>
    </message>
    <message>
        <source>Finish signing in in your browser — this page will change when it is done.</source>
        <translation>請在瀏覽器中完成登入，完成後此頁面會自動變更。</translation>
    </message>
    <message>
        <source>Waiting for the sign-in</source>
        <translation>正在等待登入</translation>
    </message>
    <message>
        <source>This account has no game profile</source>
        <translation>此帳戶沒有遊戲角色</translation>
    </message>
</context>
<context>
    <name>AccountAddDialog</name>
    <message>
        <source>Microsoft sign-in is not set up in this build (no application id)</source>
        <translation>此版本未設定微軟登入（缺少應用程式 ID）</translation>
    </message>
</context>
<context>
    <name>AccountButton</name>
    <message>
        <source>Switch account</source>
        <translation>切換帳戶</translation>
    </message>
</context>
<context>
    <name>AccountDetailsPanel</name>
    <message>
        <source>Delete account</source>
        <translation>刪除檔案</translation>
    </message>
    <message>
        <source>Delete from Pelmo Launcher</source>
        <translation>從 Pelmo Launcher 中刪除檔案</translation>
    </message>
</context>
<context>
    <name>AccountHeaderBand</name>
    <message>
        <source>Microsoft (auth service)</source>
        <translation>微軟（認證服務）</translation>
    </message>
    <message>
        <source>%1 (third-party Yggdrasil)</source>
        <translation>%1（第三方 Yggdrasil）</translation>
    </message>
    <message>
        <source>No auth service (offline account)</source>
        <translation>無認證服務（離線帳戶）</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>從未</translation>
    </message>
    <message>
        <source>Switch account</source>
        <translation>切換帳戶</translation>
    </message>
</context>
<context>
    <name>AccountNotices</name>
    <message>
        <source>The stored accounts in %1 could not be read (%2). The file was kept as %3.</source>
        <translation>無法讀取 %1 中儲存的帳戶（%2）。該檔案已保留為 %3。</translation>
    </message>
    <message>
        <source>The stored accounts in %1 could not be read (%2) and could not be moved aside (%3).</source>
        <translation>無法讀取 %1 中儲存的帳戶（%2），也無法將該檔案移到一旁（%3）。</translation>
    </message>
    <message>
        <source>The stored accounts in %1 could not be read (%2). The file is a link and stays as it is; no account is saved there until it can be read.</source>
        <translation>無法讀取 %1 中儲存的帳戶（%2）。該檔案是一個連結，將保持原樣；在能夠讀取之前，不會向其中儲存任何帳戶。</translation>
    </message>
    <message>
        <source>The stored accounts in %1 could not be read (%2). The folder is a link that cannot be reached, such as a drive that is not plugged in; it stays as it is and no account is saved there until it can be reached.</source>
        <translation>無法讀取 %1 中儲存的帳戶（%2）。此資料夾是無法存取的連結，例如未插上的磁碟機；它會保持原樣，在可以存取之前不會在其中儲存任何帳戶。</translation>
    </message>
</context>
<context>
    <name>AccountSwitcherPopup</name>
    <message>
        <source>Add account</source>
        <translation>新增帳戶</translation>
    </message>
</context>
<context>
    <name>AccountView</name>
    <message>
        <source>Account details</source>
        <translation>帳戶詳情</translation>
    </message>
    <message>
        <source>The account %1 could not be deleted: %2</source>
        <translation>無法刪除帳戶「%1」：%2</translation>
    </message>
</context>
<context>
    <name>ActionBarContent</name>
    <message>
        <source>Add account</source>
        <translation>新增帳戶</translation>
    </message>
    <message>
        <source>Browse content</source>
        <translation>瀏覽內容</translation>
    </message>
    <message>
        <source>New instance</source>
        <translation>新增實例</translation>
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
            <numerusform>過去一年使用此帳戶啟動 %n 次遊戲</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AddAccountDialog</name>
    <message>
        <source>Sign in</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Microsoft</source>
        <translation>微軟</translation>
    </message>
    <message>
        <source>External</source>
        <translation>外部</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>離線</translation>
    </message>
</context>
<context>
    <name>AnotherCopyWindow</name>
    <message>
        <source>Another copy of Pelmo Launcher is running on the data folder %1. Close it before you start the launcher again.</source>
        <translation>另一個 Pelmo Launcher 正在使用資料夾 %1 執行。請先將其關閉，再重新啟動啟動器。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>BrokenInstance</name>
    <message>
        <source>“%1” cannot be launched or set up: its instance.toml does not load. %2 Open its folder to mend the file, or delete the instance.</source>
        <translation>「%1」無法啟動或設定：其 instance.toml 無法載入。%2 請開啟其資料夾修正該檔案，或刪除此實例。</translation>
    </message>
</context>
<context>
    <name>BrowserSignInPanel</name>
    <message>
        <source>Clicking &quot;Log in&quot; opens your browser to sign in. You can also </source>
        <translation>點擊「登入」將開啟瀏覽器進行登入。你也可以</translation>
    </message>
    <message>
        <source>copy the link</source>
        <translation>複製連結</translation>
    </message>
    <message>
        <source> and paste it into the browser. To finish signing in on another device, </source>
        <translation>並貼到瀏覽器中。若要在其他裝置上完成登入，請改為</translation>
    </message>
    <message>
        <source>use a device code</source>
        <translation>使用裝置代碼</translation>
    </message>
    <message>
        <source> instead.</source>
        <translation>。</translation>
    </message>
    <message>
        <source>Login link:</source>
        <translation>登入連結：</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>登入</translation>
    </message>
</context>
<context>
    <name>CancelLaunchButton</name>
    <message>
        <source>Cancel launch</source>
        <translation>取消啟動</translation>
    </message>
</context>
<context>
    <name>CapeSection</name>
    <message>
        <source>Select cape</source>
        <translation>選擇披風</translation>
    </message>
    <message>
        <source>The cape could not be changed: %1</source>
        <translation>無法更換披風：%1</translation>
    </message>
</context>
<context>
    <name>CapeTile</name>
    <message>
        <source>No cape</source>
        <translation>無披風</translation>
    </message>
</context>
<context>
    <name>CommandPalette</name>
    <message>
        <source>Launch instance</source>
        <translation>啟動實例</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>命令</translation>
    </message>
    <message>
        <source>Search on CurseForge</source>
        <translation>在 CurseForge 上搜尋</translation>
    </message>
    <message>
        <source>Search on Modrinth</source>
        <translation>在 Modrinth 上搜尋</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Switch to</source>
        <translation>切換到</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Launch</source>
        <comment>start the game</comment>
        <translation>啟動</translation>
    </message>
</context>
<context>
    <name>CommonTexts</name>
    <message>
        <source>[Disabled] </source>
        <translation>[已停用] </translation>
    </message>
</context>
<context>
    <name>ConnectionProblemPanel</name>
    <message>
        <source>Connection problem (%1): %2</source>
        <translation>連線出現問題（%1）：%2</translation>
    </message>
    <message>
        <source>Something went wrong with the connection. Please start over.</source>
        <translation>連線出現問題，請重新開始。</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>重新開始</translation>
    </message>
</context>
<context>
    <name>ContentBrowsePage</name>
    <message>
        <source>No results match the current filter</source>
        <translation>目前篩選條件沒有符合的結果</translation>
    </message>
    <message>
        <source>Try adjusting keywords or filters and search again</source>
        <translation>嘗試調整關鍵字或篩選條件後再次搜尋</translation>
    </message>
</context>
<context>
    <name>ContentDetailsPage</name>
    <message>
        <source>Mod info</source>
        <translation>模組資訊</translation>
    </message>
    <message>
        <source>Resource pack info</source>
        <translation>資源包資訊</translation>
    </message>
    <message>
        <source>Modpack info</source>
        <translation>整合包資訊</translation>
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
        <translation>下載</translation>
    </message>
    <message>
        <source>The modpack was saved to %1</source>
        <translation>整合包已儲存到 %1</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>在資料夾中顯示</translation>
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
        <translation>上一頁版本</translation>
    </message>
    <message>
        <source>Next versions</source>
        <translation>下一頁版本</translation>
    </message>
</context>
<context>
    <name>ContentItemRow</name>
    <message>
        <source>Play %1</source>
        <comment>start the game in this world</comment>
        <translation>開始遊戲：%1</translation>
    </message>
    <message>
        <source>%1 in favorites</source>
        <translation>收藏 %1</translation>
    </message>
    <message>
        <source>Show %1 in folder</source>
        <translation>在資料夾中顯示 %1</translation>
    </message>
    <message>
        <source>Open web page of %1</source>
        <translation>開啟 %1 的網頁</translation>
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
        <translation>載入器</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>分類</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>收藏</translation>
    </message>
    <message>
        <source>Search mods...</source>
        <translation>搜尋模組...</translation>
    </message>
    <message>
        <source>Search resource packs...</source>
        <translation>搜尋資源包...</translation>
    </message>
    <message>
        <source>Search modpacks...</source>
        <translation>搜尋整合包...</translation>
    </message>
    <message>
        <source>Adventure &amp; RPG</source>
        <comment>mods category</comment>
        <translation>冒險與RPG</translation>
    </message>
    <message>
        <source>Adventure &amp; RPG</source>
        <comment>modpack category</comment>
        <translation>冒險與RPG</translation>
    </message>
    <message>
        <source>Lightweight</source>
        <comment>CurseForge modpack category</comment>
        <translation>輕量整合包</translation>
    </message>
    <message>
        <source>Lightweight</source>
        <comment>Modrinth modpack category</comment>
        <translation>輕量</translation>
    </message>
    <message>
        <source>Vanilla Plus</source>
        <comment>resource pack category</comment>
        <translation>原版加強</translation>
    </message>
    <message>
        <source>Vanilla Plus</source>
        <comment>modpack category</comment>
        <translation>Vanilla Plus</translation>
    </message>
    <message>
        <source>Kitchen Sink</source>
        <translation>綜合</translation>
    </message>
    <message>
        <source>FTB Modpacks</source>
        <translation>FTB整合包</translation>
    </message>
    <message>
        <source>Utility &amp; QoL</source>
        <translation>實用與QoL</translation>
    </message>
    <message>
        <source>Faithful</source>
        <translation>忠實原版</translation>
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
        <translation>盔甲、工具與武器</translation>
    </message>
    <message>
        <source>Bug Fixes</source>
        <translation>錯誤修正</translation>
    </message>
    <message>
        <source>Cosmetic</source>
        <translation>外觀</translation>
    </message>
    <message>
        <source>Library &amp; API</source>
        <translation>函式庫與API</translation>
    </message>
    <message>
        <source>Magic</source>
        <translation>魔法</translation>
    </message>
    <message>
        <source>Maps &amp; Info</source>
        <translation>地圖與資訊</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>食物</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>雜項</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>效能</translation>
    </message>
    <message>
        <source>Redstone</source>
        <translation>紅石</translation>
    </message>
    <message>
        <source>Server Utility</source>
        <translation>伺服器工具</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>儲存</translation>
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
        <translation>冒險</translation>
    </message>
    <message>
        <source>Cursed</source>
        <translation>詛咒</translation>
    </message>
    <message>
        <source>Decoration</source>
        <translation>裝飾</translation>
    </message>
    <message>
        <source>Economy</source>
        <translation>經濟</translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation>裝備</translation>
    </message>
    <message>
        <source>Game Mechanics</source>
        <translation>遊戲機制</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>函式庫</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>管理</translation>
    </message>
    <message>
        <source>Minigame</source>
        <translation>小遊戲</translation>
    </message>
    <message>
        <source>Mobs</source>
        <translation>生物</translation>
    </message>
    <message>
        <source>Optimization</source>
        <translation>最佳化</translation>
    </message>
    <message>
        <source>Social</source>
        <translation>社交</translation>
    </message>
    <message>
        <source>Transportation</source>
        <translation>交通運輸</translation>
    </message>
    <message>
        <source>Utility</source>
        <translation>實用</translation>
    </message>
    <message>
        <source>Animated</source>
        <translation>動態</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>方塊</translation>
    </message>
    <message>
        <source>Crafted</source>
        <translation>手工</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>環境</translation>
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
        <translation>模組支援</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>現代</translation>
    </message>
    <message>
        <source>Photorealistic</source>
        <translation>照片級寫實</translation>
    </message>
    <message>
        <source>Semi-Realistic</source>
        <translation>半寫實</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>簡約</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>聲音</translation>
    </message>
    <message>
        <source>Themed</source>
        <translation>主題</translation>
    </message>
    <message>
        <source>Traditional</source>
        <translation>傳統</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>天氣</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>動漫</translation>
    </message>
    <message>
        <source>Cartoon</source>
        <translation>卡通</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>經典</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>暗色</translation>
    </message>
    <message>
        <source>Medieval</source>
        <translation>中世紀</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Pixel Art</source>
        <translation>像素藝術</translation>
    </message>
    <message>
        <source>Combat PvP</source>
        <translation>戰鬥 PvP</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>專家</translation>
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
        <translation>極限</translation>
    </message>
    <message>
        <source>Horror</source>
        <translation>恐怖</translation>
    </message>
    <message>
        <source>Map-Based</source>
        <translation>地圖類</translation>
    </message>
    <message>
        <source>Multiplayer</source>
        <translation>多人遊戲</translation>
    </message>
    <message>
        <source>Quests</source>
        <translation>任務</translation>
    </message>
    <message>
        <source>Sci-Fi</source>
        <translation>科幻</translation>
    </message>
    <message>
        <source>Skyblock</source>
        <translation>空島</translation>
    </message>
    <message>
        <source>Challenging</source>
        <translation>挑戰</translation>
    </message>
    <message>
        <source>Combat</source>
        <translation>戰鬥</translation>
    </message>
</context>
<context>
    <name>ContentPager</name>
    <message>
        <source>Previous page</source>
        <translation>上一頁</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>下一頁</translation>
    </message>
</context>
<context>
    <name>ContentSearchPane</name>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
</context>
<context>
    <name>ContentSourceIcon</name>
    <message>
        <source>Installed</source>
        <translation>已安裝</translation>
    </message>
</context>
<context>
    <name>CopyableText</name>
    <message>
        <source>Copied!</source>
        <translation>已複製！</translation>
    </message>
</context>
<context>
    <name>CreateInstance</name>
    <message>
        <source>Unnamed instance</source>
        <translation>未命名實例</translation>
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
        <translation>請先選擇 Minecraft 版本</translation>
    </message>
    <message>
        <source>Click to select a mod loader version</source>
        <translation>點擊選擇模組載入器版本</translation>
    </message>
    <message>
        <source>Selected %1</source>
        <translation>已選擇 %1</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>圖片</translation>
    </message>
    <message>
        <source>Set background image</source>
        <translation>設定背景圖片</translation>
    </message>
    <message>
        <source>Remove image</source>
        <translation>移除圖片</translation>
    </message>
    <message>
        <source>Use instance background as launcher background</source>
        <translation>將實例背景用作啟動器背景</translation>
    </message>
    <message>
        <source>Version settings</source>
        <translation>版本設定</translation>
    </message>
    <message>
        <source>Mod loader</source>
        <translation>模組載入器</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Loader version</source>
        <translation>載入器版本</translation>
    </message>
    <message>
        <source>Creating...</source>
        <translation>正在建立...</translation>
    </message>
    <message>
        <source>Create instance</source>
        <translation>建立實例</translation>
    </message>
    <message>
        <source>Could not create the instance: %1</source>
        <translation>無法建立實例：%1</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
</context>
<context>
    <name>CreateInstanceHost</name>
    <message>
        <source>Select Minecraft version</source>
        <translation>選擇 Minecraft 版本</translation>
    </message>
    <message>
        <source>Select mod loader</source>
        <translation>選擇模組載入器</translation>
    </message>
    <message>
        <source>Create new instance</source>
        <translation>建立新實例</translation>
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
        <translation>已無法阻止兩個 Pelmo Launcher 同時使用資料夾 %1：其鎖定檔 %2 無法使用（%3），其替代鎖 %4 也無法使用（%5）。</translation>
    </message>
</context>
<context>
    <name>DataNotice</name>
    <message>
        <source>OK</source>
        <translation>確定</translation>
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
        <translation>確認刪除</translation>
    </message>
    <message>
        <source>Confirm reset</source>
        <translation>確認重設</translation>
    </message>
</context>
<context>
    <name>DesktopPrograms</name>
    <message>
        <source>Nothing could be opened: %1 is not installed.</source>
        <translation>無法開啟任何內容：未安裝 %1。</translation>
    </message>
    <message>
        <source>Nothing could be opened: %1 reported an error.</source>
        <translation>無法開啟任何內容：%1 回報了錯誤。</translation>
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
        <translation>使用任意裝置開啟網頁 </translation>
    </message>
    <message>
        <source>, enter the device code below and sign in. It expires in %1.</source>
        <translation>，輸入下方裝置代碼並登入帳號。此代碼將於 %1 後失效。</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>點擊此處</translation>
    </message>
    <message>
        <source> to sign in with your browser instead.</source>
        <translation>以改用系統瀏覽器登入。</translation>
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
        <translation>啟動遊戲前，你需要至少新增一個帳戶</translation>
    </message>
    <message>
        <source>To launch the game, you must have added at least one Microsoft account</source>
        <translation>啟動遊戲前，你需要至少新增一個微軟帳戶</translation>
    </message>
    <message>
        <source>Failed to refresh the account. Check your network connection and try again, or log in to the account again</source>
        <translation>重新整理帳戶失敗。請檢查網路連線後再試一次，或重新登入該帳戶</translation>
    </message>
    <message>
        <source>Could not find a suitable Java runtime</source>
        <translation>找不到合適的 Java 執行環境</translation>
    </message>
    <message>
        <source>You can set one manually in the instance settings</source>
        <translation>你可以在實例設定中手動指定</translation>
    </message>
    <message>
        <source>是否确认删除存档「%1」？</source>
        <translation>是否確認刪除存檔「%1」？</translation>
    </message>
    <message>
        <source>存档文件夹将永久删除，这是最后的反悔机会</source>
        <translation>存檔資料夾將被永久刪除，這是最後的反悔機會</translation>
    </message>
    <message>
        <source>稍等一下...</source>
        <translation>稍等一下...</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>確認刪除</translation>
    </message>
    <message>
        <source>Delete the account「%1」?</source>
        <translation>是否刪除帳戶「%1」？</translation>
    </message>
    <message>
        <source>The locally stored credentials will be removed. The account itself is not affected</source>
        <translation>本機儲存的憑證將被刪除，帳戶本身不受影響</translation>
    </message>
    <message>
        <source>Wait a moment…</source>
        <translation>稍等一下…</translation>
    </message>
    <message>
        <source>Confirm delete</source>
        <translation>確認刪除</translation>
    </message>
    <message>
        <source>正在进行的任务将被中止，你确定要退出吗？</source>
        <translation>正在進行的任務將被中止，你確定要離開嗎？</translation>
    </message>
    <message>
        <source>最后的反悔机会</source>
        <translation>最後的反悔機會</translation>
    </message>
    <message>
        <source>让我出去！</source>
        <translation>讓我出去！</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>需要重新啟動</translation>
    </message>
    <message>
        <source>The launcher must restart before the new storage location is used.</source>
        <translation>啟動器需要重新啟動才能使用新的儲存位置。</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍後</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>立即重新啟動</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>是否確認刪除「%1」？</translation>
    </message>
    <message>
        <source>The file will be deleted permanently — this is your last chance to change your mind</source>
        <translation>檔案將被永久刪除，這是最後的反悔機會</translation>
    </message>
    <message>
        <source>Could not delete: %1</source>
        <translation>刪除失敗：%1</translation>
    </message>
    <message>
        <source>The launcher must restart before the new storage location %1 is used.</source>
        <translation>啟動器需要重新啟動才能使用新的儲存位置 %1。</translation>
    </message>
</context>
<context>
    <name>DownloadDescriptionPage</name>
    <message>
        <source>Download the Pelmo Ravlet extension</source>
        <translation>下載 Pelmo Ravlet 擴充功能</translation>
    </message>
    <message>
        <source>The Pelmo Ravlet extension is built on EasyTier and implements the Scaffolding protocol, so it can play together with many other launchers, HMCL included.</source>
        <translation>Pelmo Ravlet 擴充功能以 EasyTier 為基礎，並實作了 Scaffolding 協定，因此可以與 HMCL 等眾多啟動器連線遊玩。</translation>
    </message>
    <message>
        <source>Pelmo Ravlet only uses P2P connections. Once the room is up, its members connect to each other directly; no third-party server relays your traffic. How well it works depends on the network conditions of everyone taking part.</source>
        <translation>Pelmo Ravlet 僅使用 P2P 連線。房間建立後，成員之間直接連線，不會經由第三方伺服器轉送流量。連線效果取決於所有參與者的網路狀況。</translation>
    </message>
    <message>
        <source>Please note that you must strictly obey all laws and regulations of your country and region throughout the whole multiplayer session.</source>
        <translation>請注意，在整個連線過程中，你必須嚴格遵守所在國家和地區的所有法律法規。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Start download</source>
        <translation>開始下載</translation>
    </message>
    <message>
        <source>Rooms are not available in this build</source>
        <translation>此版本不提供房間功能</translation>
    </message>
</context>
<context>
    <name>DownloadProgressPage</name>
    <message>
        <source>Stop download</source>
        <translation>停止下載</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>重試</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Could not reach the server.</source>
        <translation>無法連線到伺服器。</translation>
    </message>
    <message>
        <source>The server answered with an error.</source>
        <translation>伺服器回應了錯誤。</translation>
    </message>
    <message>
        <source>The server&apos;s reply could not be read.</source>
        <translation>無法讀取伺服器的回應。</translation>
    </message>
    <message>
        <source>A download failed.</source>
        <translation>下載失敗。</translation>
    </message>
    <message>
        <source>Another installation or launch is still running.</source>
        <translation>另一個安裝或啟動仍在進行中。</translation>
    </message>
    <message>
        <source>A file could not be read or written.</source>
        <translation>無法讀取或寫入檔案。</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>磁碟是唯讀的。</translation>
    </message>
    <message>
        <source>No suitable Java runtime was found.</source>
        <translation>找不到合適的 Java 執行環境。</translation>
    </message>
    <message>
        <source>The mod loader could not be installed.</source>
        <translation>無法安裝模組載入器。</translation>
    </message>
    <message>
        <source>The instance&apos;s files are damaged or incomplete.</source>
        <translation>實例的檔案已損壞或不完整。</translation>
    </message>
    <message>
        <source>The instance no longer exists.</source>
        <translation>該實例已不存在。</translation>
    </message>
    <message>
        <source>The account&apos;s sign-in could not be renewed.</source>
        <translation>無法更新帳戶的登入狀態。</translation>
    </message>
    <message>
        <source>The launch was cancelled.</source>
        <translation>啟動已取消。</translation>
    </message>
    <message>
        <source>The world map could not be drawn.</source>
        <translation>無法繪製世界地圖。</translation>
    </message>
    <message>
        <source>Something went wrong.</source>
        <translation>發生了問題。</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>The sign-in was declined.</source>
        <translation>登入遭到拒絕。</translation>
    </message>
    <message>
        <source>The sign-in code has expired or is not valid. Try again.</source>
        <translation>登入代碼已過期或無效，請再試一次。</translation>
    </message>
    <message>
        <source>This profile is no longer available.</source>
        <translation>此遊戲角色已無法使用。</translation>
    </message>
    <message>
        <source>No version of this project suits the instance.</source>
        <translation>此專案沒有適合該實例的版本。</translation>
    </message>
    <message>
        <source>This file could not be read.</source>
        <translation>無法讀取此檔案。</translation>
    </message>
    <message>
        <source>The stored accounts file could not be read or written.</source>
        <translation>無法讀取或寫入已儲存帳戶的檔案。</translation>
    </message>
    <message>
        <source>A web address is not valid.</source>
        <translation>網址無效。</translation>
    </message>
    <message>
        <source>The request was cancelled.</source>
        <translation>請求已取消。</translation>
    </message>
    <message>
        <source>This project could not be found.</source>
        <translation>找不到此專案。</translation>
    </message>
    <message>
        <source>An archive could not be unpacked.</source>
        <translation>無法解壓縮壓縮檔。</translation>
    </message>
    <message>
        <source>This game version is not in the version list.</source>
        <translation>此遊戲版本不在版本清單中。</translation>
    </message>
    <message>
        <source>The game could not be installed.</source>
        <translation>無法安裝遊戲。</translation>
    </message>
    <message>
        <source>The installation stopped before it finished.</source>
        <translation>安裝在完成前停止了。</translation>
    </message>
    <message>
        <source>The game could not be started.</source>
        <translation>無法啟動遊戲。</translation>
    </message>
    <message>
        <source>The launch stopped before it finished.</source>
        <translation>啟動在完成前停止了。</translation>
    </message>
    <message>
        <source>Another sign-in is still running.</source>
        <translation>另一個登入仍在進行中。</translation>
    </message>
    <message>
        <source>The sign-in stopped before it finished.</source>
        <translation>登入在完成前停止了。</translation>
    </message>
    <message>
        <source>This account no longer exists.</source>
        <translation>該帳戶已不存在。</translation>
    </message>
    <message>
        <source>The Pelmo Ravlet extension could not be loaded.</source>
        <translation>無法載入 Pelmo Ravlet 擴充功能。</translation>
    </message>
    <message>
        <source>The Pelmo Ravlet extension reported an error.</source>
        <translation>Pelmo Ravlet 擴充功能回報了錯誤。</translation>
    </message>
    <message>
        <source>The server stopped answering.</source>
        <translation>伺服器已停止回應。</translation>
    </message>
    <message>
        <source>The server took too long to answer.</source>
        <translation>伺服器回應時間過長。</translation>
    </message>
    <message>
        <source>The connection to the server was cut.</source>
        <translation>與伺服器的連線已中斷。</translation>
    </message>
</context>
<context>
    <name>FailureNotice</name>
    <message>
        <source>Try again</source>
        <translation>重試</translation>
    </message>
</context>
<context>
    <name>GameView</name>
    <message>
        <source>Unreadable</source>
        <translation>無法讀取</translation>
    </message>
    <message>
        <source>Instance settings</source>
        <translation>實例設定</translation>
    </message>
    <message>
        <source>Saves</source>
        <translation>存檔列表</translation>
    </message>
    <message>
        <source>Mods</source>
        <translation>模組列表</translation>
    </message>
    <message>
        <source>Resource Packs</source>
        <translation>資源包列表</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>截圖列表</translation>
    </message>
    <message>
        <source>Modpacks</source>
        <translation>整合包列表</translation>
    </message>
    <message>
        <source>Mod info</source>
        <translation>模組資訊</translation>
    </message>
    <message>
        <source>Resource pack info</source>
        <translation>資源包資訊</translation>
    </message>
    <message>
        <source>Modpack info</source>
        <translation>整合包資訊</translation>
    </message>
    <message>
        <source>Account details</source>
        <translation>帳戶詳情</translation>
    </message>
</context>
<context>
    <name>GlobeButton</name>
    <message>
        <source>Multiplayer</source>
        <translation>多人遊戲</translation>
    </message>
</context>
<context>
    <name>GuestRoomPage</name>
    <message>
        <source>Leave group</source>
        <translation>退出小組</translation>
    </message>
</context>
<context>
    <name>HostBadge</name>
    <message>
        <source>Host</source>
        <translation>主機</translation>
    </message>
</context>
<context>
    <name>HostRoomPage</name>
    <message>
        <source>Send the invite code below to your friends and remind them to enter it in the launcher to join the group.</source>
        <translation>將下方的邀請碼傳送給你的朋友，並提醒他們在啟動器中輸入以加入小組。</translation>
    </message>
    <message>
        <source>Invite code (click to copy)</source>
        <translation>邀請碼（點擊複製）</translation>
    </message>
    <message>
        <source>Close connection</source>
        <translation>關閉連線</translation>
    </message>
</context>
<context>
    <name>InstalledVersionLabel</name>
    <message>
        <source>Installed: %1</source>
        <translation>已安裝：%1</translation>
    </message>
</context>
<context>
    <name>InstanceCard</name>
    <message>
        <source>Last played: </source>
        <translation>上次遊玩：</translation>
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
        <translation>所有實例</translation>
    </message>
</context>
<context>
    <name>InstanceHeader</name>
    <message>
        <source>Repair game and launch</source>
        <translation>修復遊戲並啟動</translation>
    </message>
    <message>
        <source>no instance selected!</source>
        <translation>未選擇實例！</translation>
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
        <translation>上次遊玩日期</translation>
    </message>
    <message>
        <source>Play time</source>
        <translation>遊戲時間</translation>
    </message>
    <message>
        <source>Saves</source>
        <translation>存檔列表</translation>
    </message>
    <message>
        <source>Mods</source>
        <translation>模組列表</translation>
    </message>
    <message>
        <source>Resource packs</source>
        <translation>資源包列表</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>截圖列表</translation>
    </message>
    <message>
        <source>Launch</source>
        <comment>start the game</comment>
        <translation>啟動</translation>
    </message>
    <message>
        <source>More launch options</source>
        <translation>更多啟動選項</translation>
    </message>
    <message>
        <source>Open instance folder</source>
        <translation>開啟實例資料夾</translation>
    </message>
    <message>
        <source>Delete instance</source>
        <translation>刪除實例</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>收藏</translation>
    </message>
    <message>
        <source>Instance settings</source>
        <translation>實例設定</translation>
    </message>
</context>
<context>
    <name>InstanceListEmptyState</name>
    <message>
        <source>No matching instances</source>
        <translation>沒有符合的實例</translation>
    </message>
    <message>
        <source>Consider creating a new instance</source>
        <translation>考慮建立一個新實例</translation>
    </message>
</context>
<context>
    <name>InstanceListToolbar</name>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Play time</source>
        <translation>遊戲時間</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>上次遊玩</translation>
    </message>
    <message>
        <source>Ungrouped</source>
        <translation>不分組</translation>
    </message>
    <message>
        <source>Mod loader</source>
        <translation>模組載入器</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>搜尋...</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>排序</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>分組</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
</context>
<context>
    <name>InstanceRemoval</name>
    <message>
        <source>The instance is removed for good; it does not go to the trash.</source>
        <translation>實例將被永久刪除，不會移到資源回收筒。</translation>
    </message>
    <message>
        <source>The game data goes to the trash, from where it can be restored.</source>
        <translation>遊戲資料將移到資源回收筒，可從那裡還原。</translation>
    </message>
    <message>
        <source>There is no trash for this folder: the game data is removed for good.</source>
        <translation>此資料夾沒有可用的資源回收筒：遊戲資料將被永久刪除。</translation>
    </message>
    <message>
        <source>The launcher stopped before this instance was reset completely; part of its game data is left. Confirm to finish the reset.</source>
        <translation>啟動器在此實例重設完成前停止了；其部分遊戲資料仍在。確認即可完成重設。</translation>
    </message>
    <message>
        <source>The launcher stopped before this instance was deleted completely; part of it is left. Confirm to finish the deletion.</source>
        <translation>啟動器在此實例刪除完成前停止了；其部分內容仍在。確認即可完成刪除。</translation>
    </message>
    <message>
        <source>Moving %1 to the trash (%2 of %3)</source>
        <translation>正在將 %1 移到資源回收筒（%2/%3）</translation>
    </message>
    <message>
        <source>Removing %1 (%2 of %3). Entries removed so far: %4</source>
        <translation>正在刪除 %1（%2/%3）。已刪除的項目：%4</translation>
    </message>
    <message>
        <source>Left whole, as another disk or mount is there: %1.</source>
        <translation>因其中是另一個磁碟或掛載點，已原樣保留：%1。</translation>
    </message>
    <message>
        <source>Links removed, what they point to is kept: %1.</source>
        <translation>已刪除連結，其指向的內容保留：%1。</translation>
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
        <translation>已移到資源回收筒的項目：%1。</translation>
    </message>
    <message>
        <source>Entries removed: %1.</source>
        <translation>已刪除的項目：%1。</translation>
    </message>
    <message>
        <source>Still in the folder: %1.</source>
        <translation>仍在資料夾中：%1。</translation>
    </message>
    <message>
        <source>The instance %1 was deleted for good.</source>
        <translation>實例 %1 已被永久刪除。</translation>
    </message>
    <message>
        <source>The game data of %1 was moved to the trash.</source>
        <translation>%1 的遊戲資料已移到資源回收筒。</translation>
    </message>
    <message>
        <source>The game data of %1 was removed for good.</source>
        <translation>%1 的遊戲資料已被永久刪除。</translation>
    </message>
    <message>
        <source>Stopping at the next entry…</source>
        <translation>將在下一個項目處停止…</translation>
    </message>
    <message>
        <source>Partly removed: %1.</source>
        <translation>部分已刪除：%1。</translation>
    </message>
    <message>
        <source>The instance %1 was a link to a folder elsewhere: only the link was removed, and the files it points to are kept.</source>
        <translation>實例 %1 是指向別處資料夾的連結：只刪除了該連結，其指向的檔案保留。</translation>
    </message>
    <message>
        <source>游戏时间：</source>
        <translation>遊戲時間：</translation>
    </message>
    <message>
        <source>是否确认删除此实例？实例下存档、资源包、Mod 等文件也将永久丢失 (真的很久！)</source>
        <translation>是否確認刪除此實例？實例下的存檔、資源包、模組等檔案也將永久遺失（真的很久！）</translation>
    </message>
    <message>
        <source>The launcher stopped as it was about to reset this instance; nothing was removed. Confirm to reset it.</source>
        <translation>啟動器在即將重設此實例時停止了；沒有移除任何內容。確認即可重設。</translation>
    </message>
    <message>
        <source>The launcher stopped as it was about to delete this instance; nothing was removed. Confirm to delete it.</source>
        <translation>啟動器在即將刪除此實例時停止了；沒有移除任何內容。確認即可刪除。</translation>
    </message>
    <message>
        <source>The launcher cannot keep a record of this in its data folder (%1): if it is cut short, the next start will not know. Confirm to go on all the same.</source>
        <translation>啟動器無法在其資料資料夾中記錄此操作（%1）：如果中途被打斷，下次啟動時將無從得知。確認即可仍然繼續。</translation>
    </message>
</context>
<context>
    <name>InstanceSettingsHeaderCard</name>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
</context>
<context>
    <name>InstanceSettingsOverlay</name>
    <message>
        <source>Instance settings</source>
        <translation>實例設定</translation>
    </message>
    <message>
        <source>The settings of the instance %1 could not be saved (%2). Your changes are kept, and the launcher tries again.</source>
        <translation>無法儲存實例 %1 的設定（%2）。你的變更已保留，啟動器會再次嘗試。</translation>
    </message>
</context>
<context>
    <name>InstanceSummaryCard</name>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
</context>
<context>
    <name>InviteCodeField</name>
    <message>
        <source>Copied!</source>
        <translation>已複製！</translation>
    </message>
</context>
<context>
    <name>InviteCodePage</name>
    <message>
        <source>Enter the invite code your friend sent you to connect</source>
        <translation>輸入朋友傳給你的邀請碼以連線</translation>
    </message>
    <message>
        <source>Invite code format: U/BBBB-AAAA-KKKK-AAAA</source>
        <translation>邀請碼格式：U/BBBB-AAAA-KKKK-AAAA</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>加入</translation>
    </message>
    <message>
        <source>Invite code</source>
        <translation>邀請碼</translation>
    </message>
</context>
<context>
    <name>JavaRuntimeEmptyRow</name>
    <message>
        <source>No installed Java runtimes detected</source>
        <translation>未偵測到已安裝的 Java 執行環境</translation>
    </message>
    <message>
        <source>After enabling &quot;Auto-install Java runtime&quot;, Pelmo Launcher will automatically download the required Java from Mojang servers</source>
        <translation>啟用「自動安裝 Java 執行環境」後，Pelmo Launcher 將自動從 Mojang 伺服器下載所需的 Java</translation>
    </message>
</context>
<context>
    <name>JavaRuntimeErrorRow</name>
    <message>
        <source>Scan failed</source>
        <translation>掃描失敗</translation>
    </message>
</context>
<context>
    <name>JavaScanRow</name>
    <message>
        <source>Scanning for installed Java runtimes</source>
        <translation>正在掃描已安裝的 Java 執行環境</translation>
    </message>
</context>
<context>
    <name>JoiningPage</name>
    <message>
        <source>Trying to join the group...</source>
        <translation>正在嘗試加入小組...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>LanScanPage</name>
    <message>
        <source>Start the game, open a single-player save and press ESC, then choose &quot;Open to LAN&quot;.</source>
        <translation>請啟動遊戲，開啟單人存檔，按下 ESC 鍵，選擇「在區域網路上公開」。</translation>
    </message>
    <message>
        <source>The room code appears once a Minecraft world has been found.</source>
        <translation>找到 Minecraft 世界後將顯示房間碼。</translation>
    </message>
    <message>
        <source>Scanning for LAN worlds...</source>
        <translation>正在掃描區域網路世界...</translation>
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
        <translation>認證服務</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>角色名稱</translation>
    </message>
    <message>
        <source>Preparing download</source>
        <translation>正在準備下載</translation>
    </message>
    <message>
        <source>Refreshing account</source>
        <translation>正在重新整理帳戶</translation>
    </message>
    <message>
        <source>Verifying game files</source>
        <translation>正在驗證遊戲檔案</translation>
    </message>
    <message>
        <source>Downloading game files %1 / %2</source>
        <translation>正在下載遊戲檔案 %1 / %2</translation>
    </message>
    <message>
        <source>Checking Java runtime</source>
        <translation>正在檢查 Java 執行環境</translation>
    </message>
    <message>
        <source>Downloading Java %1/%2</source>
        <translation>正在下載 Java %1/%2</translation>
    </message>
    <message>
        <source>Installing %1</source>
        <translation>正在安裝 %1</translation>
    </message>
    <message>
        <source>Downloading %1 installer</source>
        <translation>正在下載 %1 安裝程式</translation>
    </message>
    <message>
        <source>Downloading dependencies</source>
        <translation>正在下載相依項目</translation>
    </message>
    <message>
        <source>Running %1 installer: %2</source>
        <translation>正在執行 %1 安裝程式：%2</translation>
    </message>
    <message>
        <source>Preparing to launch</source>
        <translation>正在準備啟動</translation>
    </message>
    <message>
        <source>Generating launch script</source>
        <translation>正在產生啟動指令碼</translation>
    </message>
    <message>
        <source>Waiting for game process to start</source>
        <translation>正在等待遊戲處理程序啟動</translation>
    </message>
    <message>
        <source>Game started</source>
        <translation>遊戲已啟動</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>正在準備</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Search or type a command…</source>
        <translation>搜尋或輸入命令…</translation>
    </message>
</context>
<context>
    <name>MicrosoftErrorPanel</name>
    <message>
        <source>Login failed: %1</source>
        <translation>登入失敗：%1</translation>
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
        <translation>正在準備登入</translation>
    </message>
    <message>
        <source>Requesting a device code</source>
        <translation>正在請求裝置代碼</translation>
    </message>
    <message>
        <source>Getting the access token</source>
        <translation>正在取得存取權杖</translation>
    </message>
    <message>
        <source>Signing in to Xbox</source>
        <translation>正在登入 Xbox</translation>
    </message>
    <message>
        <source>Verifying XSTS</source>
        <translation>正在驗證 XSTS</translation>
    </message>
    <message>
        <source>Getting the Minecraft access token</source>
        <translation>正在取得 Minecraft 存取權杖</translation>
    </message>
    <message>
        <source>Getting the game profile</source>
        <translation>正在取得遊戲角色</translation>
    </message>
    <message>
        <source>Saving the account</source>
        <translation>正在儲存帳戶</translation>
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
        <translation>此載入器沒有適用於該 Minecraft 版本的版本</translation>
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
        <translation>模組列表</translation>
    </message>
    <message>
        <source>Consider downloading some mods from the internet</source>
        <translation>考慮從網路下載一些模組</translation>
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
        <translation>關閉</translation>
    </message>
    <message>
        <source>Hide window (connection stays open)</source>
        <translation>隱藏視窗（不會中斷連線）</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>完成！</translation>
    </message>
    <message>
        <source>Downloading the Pelmo Ravlet extension</source>
        <translation>正在下載 Pelmo Ravlet 擴充功能</translation>
    </message>
    <message>
        <source>Preparing to download the Pelmo Ravlet extension</source>
        <translation>正在準備下載 Pelmo Ravlet 擴充功能</translation>
    </message>
    <message>
        <source>The Pelmo Ravlet extension could not be downloaded</source>
        <translation>無法下載 Pelmo Ravlet 擴充功能</translation>
    </message>
</context>
<context>
    <name>MultiplayerFrame</name>
    <message>
        <source>Multiplayer</source>
        <translation>多人遊戲</translation>
    </message>
</context>
<context>
    <name>MusicPanel</name>
    <message>
        <source>No music</source>
        <translation>沒有音樂</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>隨機播放</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>循環播放</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一首</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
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
        <translation>開啟音樂資料夾</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>播放清單</translation>
    </message>
</context>
<context>
    <name>NoAccountButton</name>
    <message>
        <source>Not logged in</source>
        <translation>未登入</translation>
    </message>
</context>
<context>
    <name>NoAccountCard</name>
    <message>
        <source>Add account</source>
        <translation>新增帳戶</translation>
    </message>
    <message>
        <source>No account selected</source>
        <translation>未選擇帳戶</translation>
    </message>
</context>
<context>
    <name>NoCapesText</name>
    <message>
        <source>No capes available</source>
        <translation>沒有可用的披風</translation>
    </message>
</context>
<context>
    <name>NoLaunchesText</name>
    <message>
        <source>No launches recorded yet</source>
        <translation>暫無啟動記錄</translation>
    </message>
</context>
<context>
    <name>NoticeDialog</name>
    <message>
        <source>Cancel launch</source>
        <translation>取消啟動</translation>
    </message>
</context>
<context>
    <name>OfflineProfileForm</name>
    <message>
        <source>Log in without any auth service. Skins are usually invisible in multiplayer, and servers with online-mode enabled will not let you join.</source>
        <translation>不透過任何認證服務登入。在多人遊戲中通常無法顯示外觀，且無法加入啟用正版驗證的伺服器。</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>Enable advanced settings</source>
        <translation>啟用進階設定</translation>
    </message>
    <message>
        <source>UUID</source>
        <translation>UUID</translation>
    </message>
    <message>
        <source>The UUID you entered is not valid</source>
        <translation>你輸入的 UUID 無效</translation>
    </message>
    <message>
        <source>The unique identifier of a Minecraft player</source>
        <translation>Minecraft 玩家的唯一識別碼</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Create offline profile</source>
        <translation>建立離線角色</translation>
    </message>
    <message>
        <source>The profile could not be saved: %1</source>
        <translation>無法儲存角色：%1</translation>
    </message>
</context>
<context>
    <name>OptionRows</name>
    <message>
        <source>Launch options</source>
        <translation>啟動選項</translation>
    </message>
    <message>
        <source>Quit launcher after launching game</source>
        <translation>啟動遊戲後離開啟動器</translation>
    </message>
    <message>
        <source>The launcher will not attempt to verify or repair game files before launching</source>
        <translation>啟動遊戲前，啟動器將不會嘗試驗證或修復遊戲檔案</translation>
    </message>
    <message>
        <source>Set background image</source>
        <translation>設定背景圖片</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>圖片</translation>
    </message>
    <message>
        <source>Remove image</source>
        <translation>移除圖片</translation>
    </message>
    <message>
        <source>Background image darkness</source>
        <translation>背景圖片暗度</translation>
    </message>
    <message>
        <source>Use instance background as launcher background</source>
        <translation>將實例背景用作啟動器背景</translation>
    </message>
    <message>
        <source>Selected %1</source>
        <translation>已選擇 %1</translation>
    </message>
    <message>
        <source>Enable instance-specific settings</source>
        <translation>啟用實例獨立設定</translation>
    </message>
    <message>
        <source>Window size</source>
        <translation>視窗大小</translation>
    </message>
    <message>
        <source>Initial game window size</source>
        <translation>遊戲視窗的初始大小</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>全螢幕</translation>
    </message>
    <message>
        <source>Skip game file check</source>
        <translation>略過遊戲檔案檢查</translation>
    </message>
    <message>
        <source>Auto-allocate memory</source>
        <translation>自動分配記憶體</translation>
    </message>
    <message>
        <source>Manual memory allocation</source>
        <translation>手動分配記憶體</translation>
    </message>
    <message>
        <source>Manually set the maximum Java heap size. Takes effect when auto-allocation is disabled</source>
        <translation>手動設定 Java 最大堆積記憶體。關閉自動分配時生效</translation>
    </message>
    <message>
        <source>Advanced launch options</source>
        <translation>進階啟動選項</translation>
    </message>
    <message>
        <source>Java garbage collector</source>
        <translation>Java 記憶體回收器</translation>
    </message>
    <message>
        <source>Extra JVM arguments</source>
        <translation>額外 JVM 參數</translation>
    </message>
    <message>
        <source>Appended after default JVM arguments</source>
        <translation>附加在預設 JVM 參數之後</translation>
    </message>
    <message>
        <source>Extra game arguments</source>
        <translation>額外遊戲參數</translation>
    </message>
    <message>
        <source>Additional arguments for the game</source>
        <translation>傳遞給遊戲的額外參數</translation>
    </message>
    <message>
        <source>Extra class paths</source>
        <translation>額外類別路徑</translation>
    </message>
    <message>
        <source>Separated by semicolons on Windows, colons on other systems</source>
        <translation>Windows 上以分號分隔，其他系統上以冒號分隔</translation>
    </message>
    <message>
        <source>Execute before launch</source>
        <translation>啟動前執行</translation>
    </message>
    <message>
        <source>Added before the launch command</source>
        <translation>加在啟動命令之前</translation>
    </message>
    <message>
        <source>Wrap command</source>
        <translation>包裝命令</translation>
    </message>
    <message>
        <source>Added at the beginning of the launch command</source>
        <translation>加在啟動命令的開頭</translation>
    </message>
    <message>
        <source>Execute after launch</source>
        <translation>啟動後執行</translation>
    </message>
    <message>
        <source>Added at the end of the launch script</source>
        <translation>加在啟動指令碼的結尾</translation>
    </message>
    <message>
        <source>Ignore invalid Minecraft certificates</source>
        <translation>忽略無效的 Minecraft 憑證</translation>
    </message>
    <message>
        <source>Adds -Dfml.ignoreInvalidMinecraftCertificates=true to JVM arguments</source>
        <translation>在 JVM 參數中加入 -Dfml.ignoreInvalidMinecraftCertificates=true</translation>
    </message>
    <message>
        <source>Ignore patch discrepancies</source>
        <translation>忽略修補程式差異</translation>
    </message>
    <message>
        <source>Adds -Dfml.ignorePatchDiscrepancies=true to JVM arguments</source>
        <translation>在 JVM 參數中加入 -Dfml.ignorePatchDiscrepancies=true</translation>
    </message>
    <message>
        <source>Delete instance</source>
        <translation>刪除實例</translation>
    </message>
    <message>
        <source>Deleting this instance will permanently lose all saves, resource packs, and other game data</source>
        <translation>刪除此實例將永久遺失所有存檔、資源包及其他遊戲資料</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>記憶體</translation>
    </message>
    <message>
        <source>Update channel</source>
        <translation>更新通道</translation>
    </message>
    <message>
        <source>Data storage</source>
        <translation>資料儲存</translation>
    </message>
    <message>
        <source>Manage installed Java runtimes</source>
        <translation>管理已安裝的 Java 執行環境</translation>
    </message>
    <message>
        <source>Disabling a Java installation prevents the launcher from using it to launch the game</source>
        <translation>停用某個 Java 後，啟動器將不會使用它來啟動遊戲</translation>
    </message>
    <message>
        <source>Follow system</source>
        <translation>跟隨系統設定</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>穩定版</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>測試版</translation>
    </message>
    <message>
        <source>Launcher data</source>
        <translation>啟動器資料</translation>
    </message>
    <message>
        <source>Minecraft install</source>
        <translation>Minecraft 安裝位置</translation>
    </message>
    <message>
        <source>Instances and game data</source>
        <translation>實例與遊戲資料</translation>
    </message>
    <message>
        <source>Basic settings</source>
        <translation>基本設定</translation>
    </message>
    <message>
        <source>Background parallax</source>
        <translation>背景視差</translation>
    </message>
    <message>
        <source>Background music</source>
        <translation>背景音樂</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>調色盤</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>背景圖片</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Follow system dark mode</source>
        <translation>跟隨系統深色模式</translation>
    </message>
    <message>
        <source>Uses Latte when the system is set to light mode, otherwise uses Mocha</source>
        <translation>系統為淺色模式時使用 Latte，否則使用 Mocha</translation>
    </message>
    <message>
        <source>Custom background image</source>
        <translation>自訂背景圖片</translation>
    </message>
    <message>
        <source>Select an image as the launcher background. Instance backgrounds take priority</source>
        <translation>選擇一張圖片作為啟動器背景。實例背景優先</translation>
    </message>
    <message>
        <source>3D background camera movement</source>
        <translation>3D 背景鏡頭移動</translation>
    </message>
    <message>
        <source>When disabled, the camera stops moving forward and the background stops updating after rendering, completely eliminating background overhead</source>
        <translation>關閉後，鏡頭停止前進，背景算繪後不再更新，完全消除背景負擔</translation>
    </message>
    <message>
        <source>When disabled, the background no longer moves with the mouse</source>
        <translation>關閉後，背景不再隨滑鼠移動</translation>
    </message>
    <message>
        <source>Enable background music</source>
        <translation>啟用背景音樂</translation>
    </message>
    <message>
        <source>Play background music in the launcher.</source>
        <translation>在啟動器中播放背景音樂。</translation>
    </message>
    <message>
        <source>Resume on start</source>
        <translation>啟動時繼續播放</translation>
    </message>
    <message>
        <source>Resume the last track and its progress when the application starts.</source>
        <translation>應用程式啟動時從上次的曲目和進度繼續播放。</translation>
    </message>
    <message>
        <source>Audio visualizer</source>
        <translation>音訊視覺化</translation>
    </message>
    <message>
        <source>Show audio visualization at the bottom of the game page.</source>
        <translation>在遊戲頁面底部顯示音訊視覺化效果。</translation>
    </message>
    <message>
        <source>Pause on game launch</source>
        <translation>遊戲啟動時暫停</translation>
    </message>
    <message>
        <source>Automatically pause background music when the game finishes launching.</source>
        <translation>遊戲啟動完成後自動暫停背景音樂。</translation>
    </message>
    <message>
        <source>Open music folder</source>
        <translation>開啟音樂資料夾</translation>
    </message>
    <message>
        <source>Place the music you want to play in this folder.</source>
        <translation>將想要播放的音樂放入此資料夾。</translation>
    </message>
    <message>
        <source>Master volume</source>
        <translation>主音量</translation>
    </message>
    <message>
        <source>Master volume (window inactive)</source>
        <translation>主音量（視窗非作用中時）</translation>
    </message>
    <message>
        <source>Download options</source>
        <translation>下載選項</translation>
    </message>
    <message>
        <source>Max connections</source>
        <translation>最大連線數</translation>
    </message>
    <message>
        <source>Limit the number of simultaneous connections to servers. Only applies to downloads during installation. Setting too high may reduce speed!</source>
        <translation>限制與伺服器的同時連線數。僅對安裝過程中的下載生效。設定過高可能會降低速度！</translation>
    </message>
    <message>
        <source>Max download speed (B/s)</source>
        <translation>最大下載速度 (B/s)</translation>
    </message>
    <message>
        <source>Limit download speed. Only applies to downloads during installation. Must be greater than 1024 to take effect. Set to 0 to disable</source>
        <translation>限制下載速度。僅對安裝過程中的下載生效。需大於 1024 才會生效，設為 0 則不限制</translation>
    </message>
    <message>
        <source>Mirror servers</source>
        <translation>鏡像伺服器</translation>
    </message>
    <message>
        <source>Download game files from alternative sources</source>
        <translation>從其他下載來源取得遊戲檔案</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>代理伺服器</translation>
    </message>
    <message>
        <source>Use system proxy (requires app restart)</source>
        <translation>使用系統代理伺服器（需要重新啟動應用程式）</translation>
    </message>
    <message>
        <source>Currently only proxy via environment variables is supported</source>
        <translation>目前僅支援透過環境變數設定代理伺服器</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>無障礙</translation>
    </message>
    <message>
        <source>Release update reminder</source>
        <translation>正式版更新提醒</translation>
    </message>
    <message>
        <source>Show a reminder dialog when a Minecraft release is published</source>
        <translation>Minecraft 正式版發布時跳出提醒視窗</translation>
    </message>
    <message>
        <source>Snapshot update reminder</source>
        <translation>快照版更新提醒</translation>
    </message>
    <message>
        <source>Show a reminder dialog when a Minecraft snapshot is published</source>
        <translation>Minecraft 快照版發布時跳出提醒視窗</translation>
    </message>
    <message>
        <source>Auto-change game language</source>
        <translation>自動切換遊戲語言</translation>
    </message>
    <message>
        <source>Set the game language to your launcher language on first launch</source>
        <translation>首次啟動遊戲時將遊戲語言設為啟動器語言</translation>
    </message>
    <message>
        <source>High contrast mode</source>
        <translation>高對比模式</translation>
    </message>
    <message>
        <source>Enable high contrast mode for the current theme (if available)</source>
        <translation>為目前主題啟用高對比模式（如可用）</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>意見回饋</translation>
    </message>
    <message>
        <source>Submit feedback</source>
        <translation>提交意見回饋</translation>
    </message>
    <message>
        <source>Open a GitHub Issue. Remember to upload launcher logs when reporting bugs</source>
        <translation>建立 GitHub Issue。回報錯誤時請記得上傳啟動器記錄檔</translation>
    </message>
    <message>
        <source>View source code</source>
        <translation>檢視原始碼</translation>
    </message>
    <message>
        <source>View the launcher source code on GitHub</source>
        <translation>在 GitHub 上檢視啟動器原始碼</translation>
    </message>
    <message>
        <source>View launcher logs</source>
        <translation>檢視啟動器記錄檔</translation>
    </message>
    <message>
        <source>Open the launcher log folder. Please upload logs when reporting issues</source>
        <translation>開啟啟動器記錄檔資料夾。回報問題時請上傳記錄檔</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>銘謝</translation>
    </message>
    <message>
        <source>The UI interaction style of Pelmo Launcher is inspired by %1</source>
        <translation>Pelmo Launcher 的介面互動風格受 %1 啟發</translation>
    </message>
    <message>
        <source>The four built-in color schemes of Pelmo Launcher come from Catppuccin</source>
        <translation>Pelmo Launcher 的四種內建配色方案來自 Catppuccin</translation>
    </message>
    <message>
        <source>BMCLAPI mirrors Minecraft downloads; it can be added to the mirror lists in config.toml to speed up downloads of some Minecraft resources</source>
        <translation>BMCLAPI 提供 Minecraft 下載鏡像，可將其加入 config.toml 的鏡像清單中，以加快部分 Minecraft 資源的下載</translation>
    </message>
    <message>
        <source>Auto-install Java runtime</source>
        <translation>自動安裝 Java 執行環境</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Auto update</source>
        <translation>自動更新</translation>
    </message>
    <message>
        <source>Automatically download and install updates when available</source>
        <translation>有可用更新時自動下載並安裝</translation>
    </message>
    <message>
        <source>Updates are provided by your package manager</source>
        <translation>更新由你的套件管理員提供</translation>
    </message>
    <message>
        <source>Controls how frequently the launcher receives updates</source>
        <translation>控制啟動器接收更新的頻率</translation>
    </message>
    <message>
        <source>Open setup wizard</source>
        <translation>開啟設定精靈</translation>
    </message>
    <message>
        <source>The setup wizard guides you through basic launcher settings</source>
        <translation>設定精靈將引導你完成啟動器的基本設定</translation>
    </message>
    <message>
        <source>When enabled, the launcher will automatically download the appropriate Java runtime before launching. When disabled, only system-installed Java will be used</source>
        <translation>啟用後，啟動器會在啟動前自動下載合適的 Java 執行環境。關閉後僅使用系統已安裝的 Java</translation>
    </message>
    <message>
        <source>W</source>
        <comment>window width</comment>
        <translation>寬</translation>
    </message>
    <message>
        <source>H</source>
        <comment>window height</comment>
        <translation>高</translation>
    </message>
    <message>
        <source>Limit the number of simultaneous connections to servers. Only applies to downloads during installation. Setting too high may reduce speed! Downloads use %1 at a time.</source>
        <translation>限制與伺服器的同時連線數。僅對安裝過程中的下載生效。設定過高可能會降低速度！目前同時下載 %1 個檔案。</translation>
    </message>
    <message>
        <source>Reset instance</source>
        <translation>重設實例</translation>
    </message>
    <message>
        <source>Resetting this instance will lose all saves, resource packs, and other game data. Only instance configuration will be preserved</source>
        <translation>重設此實例將遺失所有存檔、資源包及其他遊戲資料，僅保留實例設定</translation>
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
        <translation>減少%1</translation>
    </message>
</context>
<context>
    <name>OptionWindowSize</name>
    <message>
        <source>Window width</source>
        <translation>視窗寬度</translation>
    </message>
    <message>
        <source>Window height</source>
        <translation>視窗高度</translation>
    </message>
</context>
<context>
    <name>OverlayHost</name>
    <message>
        <source>Close %1</source>
        <translation>關閉%1</translation>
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
        <translation>實例</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>搜尋結果</translation>
    </message>
    <message>
        <source>Launch instance</source>
        <translation>啟動實例</translation>
    </message>
    <message>
        <source>Create instance</source>
        <translation>建立實例</translation>
    </message>
    <message>
        <source>Add game profile</source>
        <translation>新增遊戲角色</translation>
    </message>
    <message>
        <source>Search on Modrinth</source>
        <translation>在 Modrinth 上搜尋</translation>
    </message>
    <message>
        <source>Search on CurseForge</source>
        <translation>在 CurseForge 上搜尋</translation>
    </message>
    <message>
        <source>Modpack</source>
        <translation>整合包</translation>
    </message>
    <message>
        <source>Resource Pack</source>
        <translation>資源包</translation>
    </message>
    <message>
        <source>Shader</source>
        <translation>光影</translation>
    </message>
    <message>
        <source>Mod</source>
        <translation>模組</translation>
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
        <translation>選擇要啟動的實例…</translation>
    </message>
    <message>
        <source>Search on CurseForge…</source>
        <translation>在 CurseForge 上搜尋…</translation>
    </message>
    <message>
        <source>Search on Modrinth…</source>
        <translation>在 Modrinth 上搜尋…</translation>
    </message>
    <message>
        <source>Search commands or instances…</source>
        <translation>搜尋命令或實例…</translation>
    </message>
</context>
<context>
    <name>PaletteSearchStatus</name>
    <message>
        <source>Type keywords to search on CurseForge</source>
        <translation>輸入關鍵字在 CurseForge 上搜尋</translation>
    </message>
    <message>
        <source>Type keywords to search on Modrinth</source>
        <translation>輸入關鍵字在 Modrinth 上搜尋</translation>
    </message>
    <message>
        <source>Search failed, please try again</source>
        <translation>搜尋失敗，請再試一次</translation>
    </message>
    <message>
        <source>No matching results</source>
        <translation>沒有符合的結果</translation>
    </message>
</context>
<context>
    <name>PickedPicture</name>
    <message>
        <source>“%1” is not a picture the launcher can read, so the background image was not changed.</source>
        <translation>「%1」不是啟動器能讀取的圖片，背景圖片未變更。</translation>
    </message>
    <message>
        <source>“%1” is damaged, incomplete or too large to show, so the background image was not changed.</source>
        <translation>「%1」已損毀、不完整或太大而無法顯示，背景圖片未變更。</translation>
    </message>
    <message>
        <source>“%1” could not be copied (%2), so the background image was not changed.</source>
        <translation>無法複製「%1」（%2），背景圖片未變更。</translation>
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
        <translation>這裡什麼也沒有</translation>
    </message>
</context>
<context>
    <name>RecentActivitySection</name>
    <message>
        <source>Recent activity</source>
        <translation>最近活動</translation>
    </message>
</context>
<context>
    <name>RecentLaunchRow</name>
    <message>
        <source>launched</source>
        <translation>啟動了</translation>
    </message>
</context>
<context>
    <name>ResourcePacksPage</name>
    <message>
        <source>Resource Packs</source>
        <translation>資源包列表</translation>
    </message>
    <message>
        <source>Consider downloading some resource packs from the internet</source>
        <translation>考慮從網路下載一些資源包</translation>
    </message>
</context>
<context>
    <name>RoomChoicePage</name>
    <message>
        <source>How well multiplayer works depends on your network environment and the other participants&apos;. If it fails, try improving your NAT type, or connect to a network with IPv6 to make it more likely to succeed.</source>
        <translation>連線效果取決於你和其他參與者的網路環境。如果失敗，可以嘗試改善 NAT 類型，或連線到支援 IPv6 的網路，以提高成功率。</translation>
    </message>
    <message>
        <source>Create a group</source>
        <translation>建立小組</translation>
    </message>
    <message>
        <source>Create a group and get an invite code</source>
        <translation>建立小組並取得邀請碼</translation>
    </message>
    <message>
        <source>Join a group</source>
        <translation>加入小組</translation>
    </message>
    <message>
        <source>Join with an invite code and enter the world</source>
        <translation>使用邀請碼加入並進入世界</translation>
    </message>
</context>
<context>
    <name>RoomManagerPage</name>
    <message>
        <source>Pelmo Ravlet cross-LAN multiplayer</source>
        <translation>Pelmo Ravlet 跨區域網路連線</translation>
    </message>
    <message>
        <source>Your network environment: %1</source>
        <translation>你的網路環境：%1</translation>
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
        <translation>存檔列表</translation>
    </message>
    <message>
        <source>No results match the current filter</source>
        <translation>目前篩選條件沒有符合的結果</translation>
    </message>
    <message>
        <source>Consider launching the game and creating some saves</source>
        <translation>考慮啟動遊戲並建立一些存檔</translation>
    </message>
</context>
<context>
    <name>ScreenshotsPage</name>
    <message>
        <source>Loading...</source>
        <translation>載入中...</translation>
    </message>
    <message>
        <source>No screenshots</source>
        <translation>尚無截圖</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Previous screenshot</source>
        <translation>上一張截圖</translation>
    </message>
    <message>
        <source>Next screenshot</source>
        <translation>下一張截圖</translation>
    </message>
    <message>
        <source>Close %1</source>
        <translation>關閉%1</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>截圖列表</translation>
    </message>
</context>
<context>
    <name>SettingsRowControl</name>
    <message>
        <source>Decrease</source>
        <translation>減少</translation>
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
        <translation>還原預設值</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>啟動</translation>
    </message>
    <message>
        <source>Java</source>
        <translation>Java</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外觀</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音效</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>無障礙</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>The new folder lies inside the current one, or around it</source>
        <translation>新資料夾位於目前資料夾之內，或包含目前資料夾</translation>
    </message>
    <message>
        <source>The new folder cannot be written</source>
        <translation>無法寫入新資料夾</translation>
    </message>
    <message>
        <source>The new folder has too little free space</source>
        <translation>新資料夾的可用空間不足</translation>
    </message>
    <message>
        <source>The new folder already holds an entry of the same name</source>
        <translation>新資料夾中已有同名項目</translation>
    </message>
    <message>
        <source>Moving the data failed: %1</source>
        <translation>移動資料失敗：%1</translation>
    </message>
    <message>
        <source>The data cannot move while a game or an installation runs</source>
        <translation>遊戲或安裝正在進行時無法移動資料</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>選擇圖片</translation>
    </message>
    <message>
        <source>The settings could not be saved: %1 Your changes are kept, and the launcher tries again.</source>
        <translation>無法儲存設定：%1你的變更已保留，啟動器會再次嘗試。</translation>
    </message>
    <message>
        <source>The settings file could not be read (%1). It was kept as %2, and the launcher starts with the default settings.</source>
        <translation>無法讀取設定檔（%1）。該檔案已保留為 %2，啟動器將以預設設定啟動。</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read (%2). The launcher uses the default settings in this run and leaves the file as it is.</source>
        <translation>無法讀取設定檔 %1（%2）。本次執行中啟動器使用預設設定，並保留該檔案原狀。</translation>
    </message>
    <message>
        <source>The storage locations file could not be read (%1). It was kept as %2; the launcher uses its default folders until you choose others.</source>
        <translation>無法讀取儲存位置檔案（%1）。它已保留為 %2；在你選擇其他資料夾之前，啟動器會使用預設資料夾。</translation>
    </message>
    <message>
        <source>The storage locations file could not be read (%1) and could not be kept aside (%2). The launcher uses its default folders and does not write over the file.</source>
        <translation>無法讀取儲存位置檔案（%1），也無法將其移到一旁（%2）。啟動器會使用預設資料夾，且不會覆寫該檔案。</translation>
    </message>
    <message>
        <source>The move put off for later could not be read from %1 (%2). The file was kept as %3; choose the folder again to move it.</source>
        <translation>無法從 %1 讀取延後的移動（%2）。該檔案已保留為 %3；請重新選擇資料夾以進行移動。</translation>
    </message>
    <message>
        <source>The move put off for later could not be read from %1 (%2) and could not be kept aside (%3). The file is left as it is.</source>
        <translation>無法從 %1 讀取延後的移動（%2），也無法將該檔案移到一旁（%3）。該檔案保持原樣。</translation>
    </message>
    <message>
        <source>A move of the data to %1 was interrupted. It has now been completed.</source>
        <translation>資料移動到 %1 的過程曾被中斷，現已完成。</translation>
    </message>
    <message>
        <source>A move of the data to %1 was interrupted. The data is back in %2.</source>
        <translation>資料移動到 %1 的過程曾被中斷，資料已回到 %2。</translation>
    </message>
    <message>
        <source>A move of the data was interrupted and could be neither completed nor undone: %1. Nothing was removed.</source>
        <translation>資料移動曾被中斷，既無法完成也無法復原：%1。沒有刪除任何內容。</translation>
    </message>
    <message>
        <source>Left in the old place, as another disk or mount is there: %1</source>
        <translation>因其中是另一個磁碟或掛載點，已留在原位置：%1</translation>
    </message>
</context>
<context>
    <name>SetupAccountStep</name>
    <message>
        <source>Account added!</source>
        <translation>帳戶已新增！</translation>
    </message>
    <message>
        <source>The following profile has been set as default. The launcher will use this profile to log in to the game when no profile is assigned to an instance</source>
        <translation>以下角色已設為預設。實例未指定角色時，啟動器將使用此角色登入遊戲</translation>
    </message>
</context>
<context>
    <name>SetupImportStep</name>
    <message>
        <source>Import instances</source>
        <translation>匯入實例</translation>
    </message>
    <message>
        <source>Import previously played instances from other launchers to get started quickly</source>
        <translation>你可以從其他啟動器匯入先前遊玩的實例，以便快速開始遊戲</translation>
    </message>
    <message>
        <source>If you&apos;re new to Minecraft, you can also create a blank instance with the latest version right away</source>
        <translation>如果你是第一次接觸 Minecraft，你也可以選擇以最新 Minecraft 版本立刻建立空白實例</translation>
    </message>
    <message>
        <source>Neither the release instance nor the snapshot instance could be created, so setup is not finished yet.</source>
        <translation>正式版實例和快照版實例均未能建立，因此首次啟動設定尚未完成。</translation>
    </message>
    <message>
        <source>The snapshot instance could not be created, so setup is not finished yet.</source>
        <translation>未能建立快照版實例，因此首次啟動設定尚未完成。</translation>
    </message>
    <message>
        <source>The release instance could not be created, so setup is not finished yet.</source>
        <translation>未能建立正式版實例，因此首次啟動設定尚未完成。</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Skip and finish</source>
        <translation>略過並完成</translation>
    </message>
</context>
<context>
    <name>SetupJavaStep</name>
    <message>
        <source>Java settings</source>
        <translation>Java 設定</translation>
    </message>
    <message>
        <source>Pelmo Launcher can greatly simplify Java environment configuration. Enable &quot;Auto-install Java runtime&quot; to avoid manual installation!</source>
        <translation>Pelmo Launcher 可以大幅簡化 Java 環境的設定。啟用「自動安裝 Java 執行環境」，免去手動安裝的麻煩！</translation>
    </message>
    <message>
        <source>Note: Auto-installation of Java may not be available on the current platform. It is recommended to install Java manually and disable &quot;Auto-install Java runtime&quot;</source>
        <translation>注意：目前平台可能無法自動安裝 Java。建議手動安裝 Java 並關閉「自動安裝 Java 執行環境」</translation>
    </message>
</context>
<context>
    <name>SetupLanguageStep</name>
    <message>
        <source>Welcome</source>
        <translation>歡迎</translation>
    </message>
    <message>
        <source>Welcome to the first-run setup wizard!</source>
        <translation>歡迎使用首次啟動設定精靈！</translation>
    </message>
    <message>
        <source>Pelmo Launcher is highly customizable, but the complex settings might be overwhelming.</source>
        <translation>Pelmo Launcher 高度可自訂，但繁多的設定可能讓人無所適從。</translation>
    </message>
    <message>
        <source>This wizard will quickly walk you through some important settings so you can start playing right away.</source>
        <translation>本精靈將帶你快速完成一些重要設定，讓你馬上開始遊戲。</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
</context>
<context>
    <name>SetupLaunchOptionsStep</name>
    <message>
        <source>Game launch options</source>
        <translation>遊戲啟動選項</translation>
    </message>
    <message>
        <source>Here are some basic launch options. You can change more options later in Settings and instance-specific settings.</source>
        <translation>這裡是一些基本啟動選項。你可以稍後在設定和實例設定中變更更多選項。</translation>
    </message>
</context>
<context>
    <name>SetupPaletteStep</name>
    <message>
        <source>Choose a color scheme</source>
        <translation>選擇配色方案</translation>
    </message>
    <message>
        <source>Follow system dark mode</source>
        <translation>跟隨系統深色模式</translation>
    </message>
    <message>
        <source>Uses Latte when the system is set to light mode, otherwise uses Mocha</source>
        <translation>系統為淺色模式時使用 Latte，否則使用 Mocha</translation>
    </message>
    <message>
        <source>Pelmo Launcher supports multiple color schemes. Pick one that suits your style.</source>
        <translation>Pelmo Launcher 支援多種配色方案，選擇一個適合你的風格吧。</translation>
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
        <translation>資料儲存</translation>
    </message>
    <message>
        <source>Choose where Pelmo Launcher keeps its data. You can change this later in Settings.</source>
        <translation>選擇 Pelmo Launcher 存放資料的位置。之後可以在設定中變更。</translation>
    </message>
    <message>
        <source>Launcher data</source>
        <translation>啟動器資料</translation>
    </message>
    <message>
        <source>Minecraft install</source>
        <translation>Minecraft 安裝位置</translation>
    </message>
    <message>
        <source>Instances and game data</source>
        <translation>實例與遊戲資料</translation>
    </message>
</context>
<context>
    <name>SetupView</name>
    <message>
        <source>Create instance with latest release</source>
        <translation>以最新正式版建立實例</translation>
    </message>
    <message>
        <source>Create instance with latest snapshot</source>
        <translation>以最新快照版建立實例</translation>
    </message>
    <message>
        <source>Creating...</source>
        <translation>正在建立...</translation>
    </message>
    <message>
        <source>An error occurred</source>
        <translation>發生錯誤</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>First-run setup</source>
        <translation>首次啟動設定</translation>
    </message>
    <message>
        <source>Customize Pelmo Launcher to suit your preferences</source>
        <translation>依你的喜好自訂 Pelmo Launcher</translation>
    </message>
    <message>
        <source>Let&apos;s get started!</source>
        <translation>讓我們開始吧！</translation>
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
        <translation>下一步（新增帳戶）</translation>
    </message>
    <message>
        <source>Next (Java settings)</source>
        <translation>下一步（Java 設定）</translation>
    </message>
    <message>
        <source>Next (Launch options)</source>
        <translation>下一步（啟動選項）</translation>
    </message>
    <message>
        <source>Next (Import instances)</source>
        <translation>下一步（匯入實例）</translation>
    </message>
    <message>
        <source>Microsoft (Official account)</source>
        <translation>微軟（正版帳戶）</translation>
    </message>
    <message>
        <source>Yggdrasil (External login)</source>
        <translation>Yggdrasil（外部登入）</translation>
    </message>
    <message>
        <source>No auth service (Offline account)</source>
        <translation>無認證服務（離線帳戶）</translation>
    </message>
    <message>
        <source>Launcher data</source>
        <translation>啟動器資料</translation>
    </message>
    <message>
        <source>Minecraft install</source>
        <translation>Minecraft 安裝位置</translation>
    </message>
    <message>
        <source>Instances and game data</source>
        <translation>實例與遊戲資料</translation>
    </message>
    <message>
        <source>%1: the chosen folder lies inside the current one, or around it</source>
        <translation>%1：所選資料夾位於目前資料夾之內，或包含目前資料夾</translation>
    </message>
    <message>
        <source>%1: the chosen folder overlaps the folder of other game data</source>
        <translation>%1：所選資料夾與其他遊戲資料的資料夾重疊</translation>
    </message>
    <message>
        <source>Could not save the storage locations: %1</source>
        <translation>無法儲存儲存位置：%1</translation>
    </message>
    <message>
        <source>Could not move %1: %2</source>
        <translation>無法移動%1：%2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Waiting for the new instance to be created…</source>
        <translation>正在等待新實例建立完成…</translation>
    </message>
    <message>
        <source>Close %1</source>
        <translation>關閉%1</translation>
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
        <translation>啟動器資料</translation>
    </message>
    <message>
        <source>Minecraft install</source>
        <translation>Minecraft 安裝位置</translation>
    </message>
    <message>
        <source>Instances and game data</source>
        <translation>實例與遊戲資料</translation>
    </message>
    <message>
        <source>The folder %1 that you chose for this does not exist. If it is on a drive that is not connected, connect the drive and start the launcher again.</source>
        <translation>你為此選擇的資料夾 %1 不存在。如果它位於未連接的磁碟機上，請連接該磁碟機後重新啟動啟動器。</translation>
    </message>
    <message>
        <source>%1, which you chose for this, is a file, not a folder.</source>
        <translation>你為此選擇的 %1 是一個檔案，而不是資料夾。</translation>
    </message>
    <message>
        <source>The folder %1 that you chose for this cannot be used: %2</source>
        <translation>你為此選擇的資料夾 %1 無法使用：%2</translation>
    </message>
    <message>
        <source>The folder could not be created: %1</source>
        <translation>無法建立資料夾：%1</translation>
    </message>
    <message>
        <source>The new folder could not be saved: %1</source>
        <translation>無法儲存新資料夾：%1</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 不是資料夾。</translation>
    </message>
    <message>
        <source>Choose another folder…</source>
        <translation>選擇其他資料夾…</translation>
    </message>
    <message>
        <source>Create it</source>
        <translation>建立資料夾</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>結束</translation>
    </message>
</context>
<context>
    <name>StorageNotice</name>
    <message>
        <source>Moving the data to the new folder. The launcher restarts when it is done.</source>
        <translation>正在將資料移動到新資料夾，完成後啟動器將重新啟動。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Moving the data to the new folder. The launcher closes when it is done.</source>
        <translation>正在將資料移動到新資料夾，完成後啟動器將關閉。</translation>
    </message>
</context>
<context>
    <name>TagRules</name>
    <message>
        <source>Last played: </source>
        <translation>上次遊玩：</translation>
    </message>
    <message>
        <source>Survival</source>
        <translation>生存</translation>
    </message>
    <message>
        <source>Creative</source>
        <translation>創造</translation>
    </message>
    <message>
        <source>Adventure</source>
        <translation>冒險</translation>
    </message>
    <message>
        <source>Spectator</source>
        <translation>旁觀</translation>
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
        <translation>Pelmo Launcher 無法啟動：無法為其暫存檔案建立資料夾（%1）。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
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
        <translation>%1 分鐘</translation>
    </message>
    <message>
        <source>%1 hr</source>
        <translation>%1 小時</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>剛剛</translation>
    </message>
    <message>
        <source>1 hour ago</source>
        <translation>1 小時前</translation>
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
        <translation>從未遊玩</translation>
    </message>
    <message>
        <source>%1/%2/%3</source>
        <translation>%3年%1月%2日</translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>%n 小時前</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>首頁</translation>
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
        <translation>關閉</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音樂</translation>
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
        <translation>版本類別</translation>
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
        <translation>遠古版</translation>
    </message>
</context>
<context>
    <name>VersionChooserEntry</name>
    <message>
        <source>Open wiki page</source>
        <translation>開啟 Wiki 頁面</translation>
    </message>
</context>
<context>
    <name>WeekdayLabel</name>
    <message>
        <source>Mon</source>
        <translation>週一</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>週三</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>週五</translation>
    </message>
</context>
<context>
    <name>YggdrasilAuthServiceLine</name>
    <message>
        <source>Auth service: %1</source>
        <translation>認證服務：%1</translation>
    </message>
</context>
<context>
    <name>YggdrasilDescription</name>
    <message>
        <source>Sign in to a Minecraft account through a third-party Yggdrasil auth server — for skin sites, self-hosted auth servers and other unofficial account systems.</source>
        <translation>透過第三方 Yggdrasil 認證伺服器登入 Minecraft 帳戶，適用於外觀網站、自架認證伺服器及其他非官方帳戶系統。</translation>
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
        <translation>此帳戶有多個角色，請選擇要新增的角色</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Add profiles</source>
        <translation>新增角色</translation>
    </message>
    <message>
        <source>The profiles could not be saved: %1</source>
        <translation>無法儲存角色：%1</translation>
    </message>
</context>
<context>
    <name>YggdrasilProfileListRow</name>
    <message>
        <source> (added)</source>
        <translation>（已新增）</translation>
    </message>
</context>
<context>
    <name>YggdrasilProgressView</name>
    <message>
        <source>Please wait</source>
        <translation>請稍候</translation>
    </message>
</context>
<context>
    <name>YggdrasilSignInForm</name>
    <message>
        <source>Auth server address (API root)</source>
        <translation>認證伺服器位址（API 根位址）</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Verify and add profile</source>
        <translation>驗證並新增角色</translation>
    </message>
</context>
</TS>
