<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AboutFooter</name>
    <message>
        <source>Pelmo Launcher is not an official Minecraft product and is not approved or associated with Mojang Studios. &quot;Minecraft&quot; is a trademark of Mojang AB. Any use of the Minecraft brand in this project complies with the Mojang Studios </source>
        <translation>Pelmo Launcher は Minecraft の公式製品ではなく、Mojang Studios が承認したものでも Mojang Studios と関係するものでもありません。「Minecraft」は Mojang AB の商標です。本プロジェクトにおける Minecraft ブランドの使用は、Mojang Studios の</translation>
    </message>
    <message>
        <source>Brand and Asset Guidelines</source>
        <translation>ブランドおよびアセットのガイドライン</translation>
    </message>
    <message>
        <source>.</source>
        <translation>に準拠しています。</translation>
    </message>
    <message>
        <source>Copyright © the Pelmo Launcher developers</source>
        <translation>Copyright © Pelmo Launcher 開発者</translation>
    </message>
</context>
<context>
    <name>AccountAdd</name>
    <message>
        <source>Pelmo Launcher did not receive a valid sign-in. Close this tab and try again.</source>
        <translation>Pelmo Launcher は有効なサインインを受け取れませんでした。このタブを閉じて、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Sign-in failed</source>
        <translation>サインインに失敗しました</translation>
    </message>
    <message>
        <source>You can close this tab and go back to Pelmo Launcher.</source>
        <translation>このタブを閉じて Pelmo Launcher に戻ってください。</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>サインインしました</translation>
    </message>
    <message>
        <source>Finish signing in in your browser — this page will change when it is done.</source>
        <translation>ブラウザーでサインインを完了してください。完了するとこのページが切り替わります。</translation>
    </message>
    <message>
        <source>Waiting for the sign-in</source>
        <translation>サインインを待っています</translation>
    </message>
    <message>
        <source>This account has no game profile</source>
        <translation>このアカウントにはゲームプロファイルがありません</translation>
    </message>
</context>
<context>
    <name>AccountAddDialog</name>
    <message>
        <source>Microsoft sign-in is not set up in this build (no application id)</source>
        <translation>このビルドでは Microsoft サインインが設定されていません（アプリケーション ID がありません）</translation>
    </message>
</context>
<context>
    <name>AccountButton</name>
    <message>
        <source>Switch account</source>
        <translation>アカウントを切り替え</translation>
    </message>
</context>
<context>
    <name>AccountDetailsPanel</name>
    <message>
        <source>Delete account</source>
        <translation>アカウントを削除</translation>
    </message>
    <message>
        <source>Delete from Pelmo Launcher</source>
        <translation>Pelmo Launcher から削除</translation>
    </message>
</context>
<context>
    <name>AccountHeaderBand</name>
    <message>
        <source>Microsoft (auth service)</source>
        <translation>Microsoft（認証サービス）</translation>
    </message>
    <message>
        <source>%1 (third-party Yggdrasil)</source>
        <translation>%1（サードパーティ Yggdrasil）</translation>
    </message>
    <message>
        <source>No auth service (offline account)</source>
        <translation>認証サービスなし（オフラインアカウント）</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Switch account</source>
        <translation>アカウントを切り替え</translation>
    </message>
</context>
<context>
    <name>AccountNotices</name>
    <message>
        <source>The stored accounts in %1 could not be read (%2). The file was kept as %3.</source>
        <translation>%1 に保存されたアカウントを読み込めませんでした（%2）。ファイルは %3 として保管されました。</translation>
    </message>
    <message>
        <source>The stored accounts in %1 could not be read (%2) and could not be moved aside (%3).</source>
        <translation>%1 に保存されたアカウントを読み込めず（%2）、ファイルを退避することもできませんでした（%3）。</translation>
    </message>
    <message>
        <source>The stored accounts in %1 could not be read (%2). The file is a link and stays as it is; no account is saved there until it can be read.</source>
        <translation>%1 に保存されたアカウントを読み込めませんでした（%2）。このファイルはリンクのためそのまま残します。読み込めるようになるまで、ここにはアカウントを保存しません。</translation>
    </message>
    <message>
        <source>The stored accounts in %1 could not be read (%2). The folder is a link that cannot be reached, such as a drive that is not plugged in; it stays as it is and no account is saved there until it can be reached.</source>
        <translation>%1 に保存されたアカウントを読み込めませんでした（%2）。このフォルダーは、接続されていないドライブなど、到達できない場所へのリンクです。そのまま残され、到達できるようになるまでアカウントはそこに保存されません。</translation>
    </message>
</context>
<context>
    <name>AccountSwitcherPopup</name>
    <message>
        <source>Add account</source>
        <translation>アカウントを追加</translation>
    </message>
</context>
<context>
    <name>AccountView</name>
    <message>
        <source>Account details</source>
        <translation>アカウントの詳細</translation>
    </message>
    <message>
        <source>The account %1 could not be deleted: %2</source>
        <translation>アカウント「%1」を削除できませんでした: %2</translation>
    </message>
</context>
<context>
    <name>ActionBarContent</name>
    <message>
        <source>Add account</source>
        <translation>アカウントを追加</translation>
    </message>
    <message>
        <source>Browse content</source>
        <translation>コンテンツを探す</translation>
    </message>
    <message>
        <source>New instance</source>
        <translation>新規インスタンス</translation>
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
            <numerusform>過去1年間にこのアカウントで%n回起動しました</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AddAccountDialog</name>
    <message>
        <source>Sign in</source>
        <translation>サインイン</translation>
    </message>
    <message>
        <source>Microsoft</source>
        <translation>Microsoft</translation>
    </message>
    <message>
        <source>External</source>
        <translation>外部</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>オフライン</translation>
    </message>
</context>
<context>
    <name>AnotherCopyWindow</name>
    <message>
        <source>Another copy of Pelmo Launcher is running on the data folder %1. Close it before you start the launcher again.</source>
        <translation>Pelmo Launcher の別のコピーがデータフォルダー %1 で実行中です。ランチャーを再び起動する前に、そちらを閉じてください。</translation>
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
        <translation>「%1」は起動も設定もできません：instance.toml を読み込めません。%2 フォルダーを開いてファイルを修正するか、インスタンスを削除してください。</translation>
    </message>
</context>
<context>
    <name>BrowserSignInPanel</name>
    <message>
        <source>Clicking &quot;Log in&quot; opens your browser to sign in. You can also </source>
        <translation>「ログイン」をクリックするとブラウザーが開き、サインインできます。</translation>
    </message>
    <message>
        <source>copy the link</source>
        <translation>リンクをコピー</translation>
    </message>
    <message>
        <source> and paste it into the browser. To finish signing in on another device, </source>
        <translation>してブラウザーに貼り付けることもできます。別のデバイスでサインインを完了するには、</translation>
    </message>
    <message>
        <source>use a device code</source>
        <translation>デバイスコードを使用</translation>
    </message>
    <message>
        <source> instead.</source>
        <translation>してください。</translation>
    </message>
    <message>
        <source>Login link:</source>
        <translation>ログインリンク：</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>ログイン</translation>
    </message>
</context>
<context>
    <name>CancelLaunchButton</name>
    <message>
        <source>Cancel launch</source>
        <translation>起動をキャンセル</translation>
    </message>
</context>
<context>
    <name>CapeSection</name>
    <message>
        <source>Select cape</source>
        <translation>ケープを選択</translation>
    </message>
    <message>
        <source>The cape could not be changed: %1</source>
        <translation>ケープを変更できませんでした: %1</translation>
    </message>
</context>
<context>
    <name>CapeTile</name>
    <message>
        <source>No cape</source>
        <translation>マントなし</translation>
    </message>
</context>
<context>
    <name>CommandPalette</name>
    <message>
        <source>Launch instance</source>
        <translation>インスタンスを起動</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>コマンド</translation>
    </message>
    <message>
        <source>Search on CurseForge</source>
        <translation>CurseForge で検索</translation>
    </message>
    <message>
        <source>Search on Modrinth</source>
        <translation>Modrinth で検索</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Switch to</source>
        <translation>切り替え</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Launch</source>
        <comment>start the game</comment>
        <translation>起動</translation>
    </message>
</context>
<context>
    <name>CommonTexts</name>
    <message>
        <source>[Disabled] </source>
        <translation>[無効] </translation>
    </message>
</context>
<context>
    <name>ConnectionProblemPanel</name>
    <message>
        <source>Connection problem (%1): %2</source>
        <translation>接続に問題が発生しました（%1）：%2</translation>
    </message>
    <message>
        <source>Something went wrong with the connection. Please start over.</source>
        <translation>接続中に問題が発生しました。最初からやり直してください。</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>やり直す</translation>
    </message>
</context>
<context>
    <name>ContentBrowsePage</name>
    <message>
        <source>No results match the current filter</source>
        <translation>現在のフィルターに一致する結果はありません</translation>
    </message>
    <message>
        <source>Try adjusting keywords or filters and search again</source>
        <translation>キーワードやフィルターを調整して、もう一度検索してください</translation>
    </message>
</context>
<context>
    <name>ContentDetailsPage</name>
    <message>
        <source>Mod info</source>
        <translation>Mod 情報</translation>
    </message>
    <message>
        <source>Resource pack info</source>
        <translation>リソースパック情報</translation>
    </message>
    <message>
        <source>Modpack info</source>
        <translation>Modpack 情報</translation>
    </message>
</context>
<context>
    <name>ContentDetailsPanel</name>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Download</source>
        <comment>download the project</comment>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>The modpack was saved to %1</source>
        <translation>Modpack を %1 に保存しました</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>フォルダーで表示</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>お気に入り</translation>
    </message>
</context>
<context>
    <name>ContentFilterBar</name>
    <message>
        <source>Previous versions</source>
        <translation>前のバージョン</translation>
    </message>
    <message>
        <source>Next versions</source>
        <translation>次のバージョン</translation>
    </message>
</context>
<context>
    <name>ContentItemRow</name>
    <message>
        <source>Play %1</source>
        <comment>start the game in this world</comment>
        <translation>%1 をプレイ</translation>
    </message>
    <message>
        <source>%1 in favorites</source>
        <translation>%1 をお気に入りに</translation>
    </message>
    <message>
        <source>Show %1 in folder</source>
        <translation>%1 をフォルダーで表示</translation>
    </message>
    <message>
        <source>Open web page of %1</source>
        <translation>%1 の Web ページを開く</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 を削除</translation>
    </message>
</context>
<context>
    <name>ContentLabels</name>
    <message>
        <source>Loader</source>
        <translation>ローダー</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>カテゴリ</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>お気に入り</translation>
    </message>
    <message>
        <source>Search mods...</source>
        <translation>Modを検索...</translation>
    </message>
    <message>
        <source>Search resource packs...</source>
        <translation>リソースパックを検索...</translation>
    </message>
    <message>
        <source>Search modpacks...</source>
        <translation>Modpackを検索...</translation>
    </message>
    <message>
        <source>Adventure &amp; RPG</source>
        <comment>mods category</comment>
        <translation>アドベンチャー &amp; RPG</translation>
    </message>
    <message>
        <source>Adventure &amp; RPG</source>
        <comment>modpack category</comment>
        <translation>アドベンチャー &amp; RPG</translation>
    </message>
    <message>
        <source>Lightweight</source>
        <comment>CurseForge modpack category</comment>
        <translation>軽量</translation>
    </message>
    <message>
        <source>Lightweight</source>
        <comment>Modrinth modpack category</comment>
        <translation>軽量</translation>
    </message>
    <message>
        <source>Vanilla Plus</source>
        <comment>resource pack category</comment>
        <translation>Vanilla+</translation>
    </message>
    <message>
        <source>Vanilla Plus</source>
        <comment>modpack category</comment>
        <translation>Vanilla+</translation>
    </message>
    <message>
        <source>Kitchen Sink</source>
        <translation>キッチンシンク</translation>
    </message>
    <message>
        <source>FTB Modpacks</source>
        <translation>FTB Modpack</translation>
    </message>
    <message>
        <source>Utility &amp; QoL</source>
        <translation>ユーティリティ &amp; QoL</translation>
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
        <translation>防具・ツール・武器</translation>
    </message>
    <message>
        <source>Bug Fixes</source>
        <translation>バグ修正</translation>
    </message>
    <message>
        <source>Cosmetic</source>
        <translation>見た目</translation>
    </message>
    <message>
        <source>Library &amp; API</source>
        <translation>ライブラリ &amp; API</translation>
    </message>
    <message>
        <source>Magic</source>
        <translation>魔法</translation>
    </message>
    <message>
        <source>Maps &amp; Info</source>
        <translation>マップ &amp; 情報</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>食べ物</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>パフォーマンス</translation>
    </message>
    <message>
        <source>Redstone</source>
        <translation>レッドストーン</translation>
    </message>
    <message>
        <source>Server Utility</source>
        <translation>サーバーユーティリティ</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>ストレージ</translation>
    </message>
    <message>
        <source>Technology</source>
        <translation>テクノロジー</translation>
    </message>
    <message>
        <source>World Generation</source>
        <translation>ワールド生成</translation>
    </message>
    <message>
        <source>Adventure</source>
        <translation>アドベンチャー</translation>
    </message>
    <message>
        <source>Cursed</source>
        <translation>呪われた</translation>
    </message>
    <message>
        <source>Decoration</source>
        <translation>装飾</translation>
    </message>
    <message>
        <source>Economy</source>
        <translation>経済</translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation>装備</translation>
    </message>
    <message>
        <source>Game Mechanics</source>
        <translation>ゲームメカニクス</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>ライブラリ</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>管理</translation>
    </message>
    <message>
        <source>Minigame</source>
        <translation>ミニゲーム</translation>
    </message>
    <message>
        <source>Mobs</source>
        <translation>モブ</translation>
    </message>
    <message>
        <source>Optimization</source>
        <translation>最適化</translation>
    </message>
    <message>
        <source>Social</source>
        <translation>ソーシャル</translation>
    </message>
    <message>
        <source>Transportation</source>
        <translation>輸送</translation>
    </message>
    <message>
        <source>Utility</source>
        <translation>ユーティリティ</translation>
    </message>
    <message>
        <source>Animated</source>
        <translation>アニメーション</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>ブロック</translation>
    </message>
    <message>
        <source>Crafted</source>
        <translation>手作り</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>環境</translation>
    </message>
    <message>
        <source>Gameplay</source>
        <translation>ゲームプレイ</translation>
    </message>
    <message>
        <source>GUI</source>
        <translation>GUI</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>アイテム</translation>
    </message>
    <message>
        <source>Mod Support</source>
        <translation>Mod 対応</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>モダン</translation>
    </message>
    <message>
        <source>Photorealistic</source>
        <translation>フォトリアル</translation>
    </message>
    <message>
        <source>Semi-Realistic</source>
        <translation>セミリアル</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>シンプル</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>サウンド</translation>
    </message>
    <message>
        <source>Themed</source>
        <translation>テーマ</translation>
    </message>
    <message>
        <source>Traditional</source>
        <translation>伝統的</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>天気</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>アニメ</translation>
    </message>
    <message>
        <source>Cartoon</source>
        <translation>カートゥーン</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>クラシック</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
    <message>
        <source>Medieval</source>
        <translation>中世</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Pixel Art</source>
        <translation>ピクセルアート</translation>
    </message>
    <message>
        <source>Combat PvP</source>
        <translation>戦闘・PvP</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>エキスパート</translation>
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
        <translation>ハードコア</translation>
    </message>
    <message>
        <source>Horror</source>
        <translation>ホラー</translation>
    </message>
    <message>
        <source>Map-Based</source>
        <translation>マップベース</translation>
    </message>
    <message>
        <source>Multiplayer</source>
        <translation>マルチプレイ</translation>
    </message>
    <message>
        <source>Quests</source>
        <translation>クエスト</translation>
    </message>
    <message>
        <source>Sci-Fi</source>
        <translation>SF</translation>
    </message>
    <message>
        <source>Skyblock</source>
        <translation>スカイブロック</translation>
    </message>
    <message>
        <source>Challenging</source>
        <translation>高難易度</translation>
    </message>
    <message>
        <source>Combat</source>
        <translation>戦闘</translation>
    </message>
</context>
<context>
    <name>ContentPager</name>
    <message>
        <source>Previous page</source>
        <translation>前のページ</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>次のページ</translation>
    </message>
</context>
<context>
    <name>ContentSearchPane</name>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
</context>
<context>
    <name>ContentSourceIcon</name>
    <message>
        <source>Installed</source>
        <translation>インストール済み</translation>
    </message>
</context>
<context>
    <name>CopyableText</name>
    <message>
        <source>Copied!</source>
        <translation>コピーしました</translation>
    </message>
</context>
<context>
    <name>CreateInstance</name>
    <message>
        <source>Unnamed instance</source>
        <translation>名前のないインスタンス</translation>
    </message>
</context>
<context>
    <name>CreateInstanceDialog</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Select a Minecraft version first</source>
        <translation>先に Minecraft のバージョンを選択してください</translation>
    </message>
    <message>
        <source>Click to select a mod loader version</source>
        <translation>クリックして Mod ローダーのバージョンを選択</translation>
    </message>
    <message>
        <source>Selected %1</source>
        <translation>%1 を選択中</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Set background image</source>
        <translation>背景画像を設定</translation>
    </message>
    <message>
        <source>Remove image</source>
        <translation>画像を削除</translation>
    </message>
    <message>
        <source>Use instance background as launcher background</source>
        <translation>インスタンスの背景をランチャーの背景にする</translation>
    </message>
    <message>
        <source>Version settings</source>
        <translation>バージョン設定</translation>
    </message>
    <message>
        <source>Mod loader</source>
        <translation>Mod ローダー</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Loader version</source>
        <translation>ローダーのバージョン</translation>
    </message>
    <message>
        <source>Creating...</source>
        <translation>作成中...</translation>
    </message>
    <message>
        <source>Create instance</source>
        <translation>インスタンスを作成</translation>
    </message>
    <message>
        <source>Could not create the instance: %1</source>
        <translation>インスタンスを作成できませんでした：%1</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
</context>
<context>
    <name>CreateInstanceHost</name>
    <message>
        <source>Select Minecraft version</source>
        <translation>Minecraft のバージョンを選択</translation>
    </message>
    <message>
        <source>Select mod loader</source>
        <translation>Mod ローダーを選択</translation>
    </message>
    <message>
        <source>Create new instance</source>
        <translation>新しいインスタンスを作成</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
</context>
<context>
    <name>DataFolderLock</name>
    <message>
        <source>Two copies of Pelmo Launcher are no longer prevented from using the data folder %1 at once: its lock file %2 cannot be used (%3), nor its stand-in %4 (%5).</source>
        <translation>Pelmo Launcher の 2 つのコピーがデータフォルダー %1 を同時に使うことを防げなくなっています。ロックファイル %2 を使用できず（%3）、その代わりのロック %4 も使用できません（%5）。</translation>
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
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>削除する</translation>
    </message>
    <message>
        <source>Confirm reset</source>
        <translation>リセットする</translation>
    </message>
</context>
<context>
    <name>DesktopPrograms</name>
    <message>
        <source>Nothing could be opened: %1 is not installed.</source>
        <translation>何も開けませんでした: %1 がインストールされていません。</translation>
    </message>
    <message>
        <source>Nothing could be opened: %1 reported an error.</source>
        <translation>何も開けませんでした: %1 がエラーを報告しました。</translation>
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
        <translation>任意のデバイスで次のページを開き</translation>
    </message>
    <message>
        <source>, enter the device code below and sign in. It expires in %1.</source>
        <translation>、下のデバイスコードを入力してサインインしてください。このコードは %1 後に失効します。</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>こちらをクリック</translation>
    </message>
    <message>
        <source> to sign in with your browser instead.</source>
        <translation>すると、代わりにブラウザーでサインインできます。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>ゲームを起動するには、アカウントを 1 つ以上追加する必要があります</translation>
    </message>
    <message>
        <source>To launch the game, you must have added at least one Microsoft account</source>
        <translation>ゲームを起動するには、Microsoft アカウントを 1 つ以上追加する必要があります</translation>
    </message>
    <message>
        <source>Failed to refresh the account. Check your network connection and try again, or log in to the account again</source>
        <translation>アカウントの更新に失敗しました。ネットワーク接続を確認してもう一度お試しいただくか、アカウントに再度ログインしてください</translation>
    </message>
    <message>
        <source>Could not find a suitable Java runtime</source>
        <translation>適切な Java ランタイムが見つかりませんでした</translation>
    </message>
    <message>
        <source>You can set one manually in the instance settings</source>
        <translation>インスタンス設定で手動で指定できます</translation>
    </message>
    <message>
        <source>是否确认删除存档「%1」？</source>
        <translation>ワールド「%1」を削除しますか？</translation>
    </message>
    <message>
        <source>存档文件夹将永久删除，这是最后的反悔机会</source>
        <translation>ワールドのフォルダーは完全に削除されます。取り消せるのはこれが最後です</translation>
    </message>
    <message>
        <source>稍等一下...</source>
        <translation>待ってください...</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>削除する</translation>
    </message>
    <message>
        <source>Delete the account「%1」?</source>
        <translation>アカウント「%1」を削除しますか？</translation>
    </message>
    <message>
        <source>The locally stored credentials will be removed. The account itself is not affected</source>
        <translation>ローカルに保存された認証情報が削除されます。アカウント自体には影響しません</translation>
    </message>
    <message>
        <source>Wait a moment…</source>
        <translation>待ってください…</translation>
    </message>
    <message>
        <source>Confirm delete</source>
        <translation>削除する</translation>
    </message>
    <message>
        <source>正在进行的任务将被中止，你确定要退出吗？</source>
        <translation>実行中のタスクは中止されます。終了してもよろしいですか？</translation>
    </message>
    <message>
        <source>最后的反悔机会</source>
        <translation>最後の確認</translation>
    </message>
    <message>
        <source>让我出去！</source>
        <translation>終了させてください！</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>再起動が必要です</translation>
    </message>
    <message>
        <source>The launcher must restart before the new storage location is used.</source>
        <translation>新しい保存先を使用するには、ランチャーを再起動する必要があります。</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>今すぐ再起動</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>「%1」を削除しますか？</translation>
    </message>
    <message>
        <source>The file will be deleted permanently — this is your last chance to change your mind</source>
        <translation>ファイルは完全に削除されます。取り消せるのはこれが最後です</translation>
    </message>
    <message>
        <source>Could not delete: %1</source>
        <translation>削除できませんでした: %1</translation>
    </message>
    <message>
        <source>The launcher must restart before the new storage location %1 is used.</source>
        <translation>新しい保存先 %1 を使用するには、ランチャーを再起動する必要があります。</translation>
    </message>
</context>
<context>
    <name>DownloadDescriptionPage</name>
    <message>
        <source>Download the Pelmo Ravlet extension</source>
        <translation>Pelmo Ravlet 拡張機能をダウンロード</translation>
    </message>
    <message>
        <source>The Pelmo Ravlet extension is built on EasyTier and implements the Scaffolding protocol, so it can play together with many other launchers, HMCL included.</source>
        <translation>Pelmo Ravlet 拡張機能は EasyTier をベースに Scaffolding プロトコルを実装しているため、HMCL をはじめとする多くのランチャーと一緒に遊べます。</translation>
    </message>
    <message>
        <source>Pelmo Ravlet only uses P2P connections. Once the room is up, its members connect to each other directly; no third-party server relays your traffic. How well it works depends on the network conditions of everyone taking part.</source>
        <translation>Pelmo Ravlet は P2P 接続のみを使用します。ルームが作成されるとメンバー同士が直接接続し、第三者のサーバーが通信を中継することはありません。接続の品質は参加者全員のネットワーク環境によって変わります。</translation>
    </message>
    <message>
        <source>Please note that you must strictly obey all laws and regulations of your country and region throughout the whole multiplayer session.</source>
        <translation>マルチプレイ中は常に、お住まいの国や地域のすべての法令を厳守してください。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Start download</source>
        <translation>ダウンロードを開始</translation>
    </message>
    <message>
        <source>Rooms are not available in this build</source>
        <translation>このビルドではルームを利用できません</translation>
    </message>
</context>
<context>
    <name>DownloadProgressPage</name>
    <message>
        <source>Stop download</source>
        <translation>ダウンロードを停止</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>再試行</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Could not reach the server.</source>
        <translation>サーバーに接続できませんでした。</translation>
    </message>
    <message>
        <source>The server answered with an error.</source>
        <translation>サーバーがエラーを返しました。</translation>
    </message>
    <message>
        <source>The server&apos;s reply could not be read.</source>
        <translation>サーバーの応答を読み取れませんでした。</translation>
    </message>
    <message>
        <source>A download failed.</source>
        <translation>ダウンロードに失敗しました。</translation>
    </message>
    <message>
        <source>Another installation or launch is still running.</source>
        <translation>別のインストールまたは起動がまだ実行中です。</translation>
    </message>
    <message>
        <source>A file could not be read or written.</source>
        <translation>ファイルを読み書きできませんでした。</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>ディスクが読み取り専用です。</translation>
    </message>
    <message>
        <source>No suitable Java runtime was found.</source>
        <translation>適切な Java ランタイムが見つかりませんでした。</translation>
    </message>
    <message>
        <source>The mod loader could not be installed.</source>
        <translation>Mod ローダーをインストールできませんでした。</translation>
    </message>
    <message>
        <source>The instance&apos;s files are damaged or incomplete.</source>
        <translation>インスタンスのファイルが破損しているか不完全です。</translation>
    </message>
    <message>
        <source>The instance no longer exists.</source>
        <translation>インスタンスはもう存在しません。</translation>
    </message>
    <message>
        <source>The account&apos;s sign-in could not be renewed.</source>
        <translation>アカウントのログインを更新できませんでした。</translation>
    </message>
    <message>
        <source>The launch was cancelled.</source>
        <translation>起動はキャンセルされました。</translation>
    </message>
    <message>
        <source>The world map could not be drawn.</source>
        <translation>ワールドマップを描画できませんでした。</translation>
    </message>
    <message>
        <source>Something went wrong.</source>
        <translation>問題が発生しました。</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>The sign-in was declined.</source>
        <translation>サインインが拒否されました。</translation>
    </message>
    <message>
        <source>The sign-in code has expired or is not valid. Try again.</source>
        <translation>サインインコードの有効期限が切れているか、無効です。もう一度お試しください。</translation>
    </message>
    <message>
        <source>This profile is no longer available.</source>
        <translation>このプロファイルは利用できなくなりました。</translation>
    </message>
    <message>
        <source>No version of this project suits the instance.</source>
        <translation>このプロジェクトにはインスタンスに合うバージョンがありません。</translation>
    </message>
    <message>
        <source>This file could not be read.</source>
        <translation>このファイルを読み込めませんでした。</translation>
    </message>
    <message>
        <source>The stored accounts file could not be read or written.</source>
        <translation>保存されたアカウントのファイルを読み書きできませんでした。</translation>
    </message>
    <message>
        <source>A web address is not valid.</source>
        <translation>Web アドレスが正しくありません。</translation>
    </message>
    <message>
        <source>The request was cancelled.</source>
        <translation>リクエストはキャンセルされました。</translation>
    </message>
    <message>
        <source>This project could not be found.</source>
        <translation>このプロジェクトが見つかりませんでした。</translation>
    </message>
    <message>
        <source>An archive could not be unpacked.</source>
        <translation>アーカイブを展開できませんでした。</translation>
    </message>
    <message>
        <source>This game version is not in the version list.</source>
        <translation>このゲームバージョンはバージョン一覧にありません。</translation>
    </message>
    <message>
        <source>The game could not be installed.</source>
        <translation>ゲームをインストールできませんでした。</translation>
    </message>
    <message>
        <source>The installation stopped before it finished.</source>
        <translation>インストールが完了前に止まりました。</translation>
    </message>
    <message>
        <source>The game could not be started.</source>
        <translation>ゲームを起動できませんでした。</translation>
    </message>
    <message>
        <source>The launch stopped before it finished.</source>
        <translation>起動が完了前に止まりました。</translation>
    </message>
    <message>
        <source>Another sign-in is still running.</source>
        <translation>別のサインインがまだ実行中です。</translation>
    </message>
    <message>
        <source>The sign-in stopped before it finished.</source>
        <translation>サインインが完了前に止まりました。</translation>
    </message>
    <message>
        <source>This account no longer exists.</source>
        <translation>このアカウントはもう存在しません。</translation>
    </message>
    <message>
        <source>The Pelmo Ravlet extension could not be loaded.</source>
        <translation>Pelmo Ravlet 拡張機能を読み込めませんでした。</translation>
    </message>
    <message>
        <source>The Pelmo Ravlet extension reported an error.</source>
        <translation>Pelmo Ravlet 拡張機能がエラーを報告しました。</translation>
    </message>
    <message>
        <source>The server stopped answering.</source>
        <translation>サーバーからの応答が途絶えました。</translation>
    </message>
    <message>
        <source>The server took too long to answer.</source>
        <translation>サーバーの応答に時間がかかりすぎました。</translation>
    </message>
    <message>
        <source>The connection to the server was cut.</source>
        <translation>サーバーとの接続が切断されました。</translation>
    </message>
</context>
<context>
    <name>FailureNotice</name>
    <message>
        <source>Try again</source>
        <translation>再試行</translation>
    </message>
</context>
<context>
    <name>GameView</name>
    <message>
        <source>Unreadable</source>
        <translation>読み込み不可</translation>
    </message>
    <message>
        <source>Instance settings</source>
        <translation>インスタンス設定</translation>
    </message>
    <message>
        <source>Saves</source>
        <translation>ワールド</translation>
    </message>
    <message>
        <source>Mods</source>
        <translation>Mod</translation>
    </message>
    <message>
        <source>Resource Packs</source>
        <translation>リソースパック</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>スクリーンショット</translation>
    </message>
    <message>
        <source>Modpacks</source>
        <translation>Modpack</translation>
    </message>
    <message>
        <source>Mod info</source>
        <translation>Mod 情報</translation>
    </message>
    <message>
        <source>Resource pack info</source>
        <translation>リソースパック情報</translation>
    </message>
    <message>
        <source>Modpack info</source>
        <translation>Modpack 情報</translation>
    </message>
    <message>
        <source>Account details</source>
        <translation>アカウントの詳細</translation>
    </message>
</context>
<context>
    <name>GlobeButton</name>
    <message>
        <source>Multiplayer</source>
        <translation>マルチプレイ</translation>
    </message>
</context>
<context>
    <name>GuestRoomPage</name>
    <message>
        <source>Leave group</source>
        <translation>グループから退出</translation>
    </message>
</context>
<context>
    <name>HostBadge</name>
    <message>
        <source>Host</source>
        <translation>ホスト</translation>
    </message>
</context>
<context>
    <name>HostRoomPage</name>
    <message>
        <source>Send the invite code below to your friends and remind them to enter it in the launcher to join the group.</source>
        <translation>下の招待コードを友だちに送り、ランチャーで入力してグループに参加するよう伝えてください。</translation>
    </message>
    <message>
        <source>Invite code (click to copy)</source>
        <translation>招待コード（クリックでコピー）</translation>
    </message>
    <message>
        <source>Close connection</source>
        <translation>接続を閉じる</translation>
    </message>
</context>
<context>
    <name>InstalledVersionLabel</name>
    <message>
        <source>Installed: %1</source>
        <translation>インストール済み：%1</translation>
    </message>
</context>
<context>
    <name>InstanceCard</name>
    <message>
        <source>Last played: </source>
        <translation>最終プレイ: </translation>
    </message>
</context>
<context>
    <name>InstanceGroupHeader</name>
    <message>
        <source>Favorites</source>
        <translation>お気に入り</translation>
    </message>
    <message>
        <source>All instances</source>
        <translation>すべてのインスタンス</translation>
    </message>
</context>
<context>
    <name>InstanceHeader</name>
    <message>
        <source>Repair game and launch</source>
        <translation>ゲームを修復して起動</translation>
    </message>
    <message>
        <source>no instance selected!</source>
        <translation>インスタンスが選択されていません！</translation>
    </message>
    <message>
        <source>Minecraft version</source>
        <translation>Minecraft バージョン</translation>
    </message>
    <message>
        <source>version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Last played date</source>
        <translation>最終プレイ日</translation>
    </message>
    <message>
        <source>Play time</source>
        <translation>プレイ時間</translation>
    </message>
    <message>
        <source>Saves</source>
        <translation>ワールド</translation>
    </message>
    <message>
        <source>Mods</source>
        <translation>Mod</translation>
    </message>
    <message>
        <source>Resource packs</source>
        <translation>リソースパック</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>スクリーンショット</translation>
    </message>
    <message>
        <source>Launch</source>
        <comment>start the game</comment>
        <translation>起動</translation>
    </message>
    <message>
        <source>More launch options</source>
        <translation>その他の起動オプション</translation>
    </message>
    <message>
        <source>Open instance folder</source>
        <translation>インスタンスのフォルダーを開く</translation>
    </message>
    <message>
        <source>Delete instance</source>
        <translation>インスタンスを削除</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>お気に入り</translation>
    </message>
    <message>
        <source>Instance settings</source>
        <translation>インスタンス設定</translation>
    </message>
</context>
<context>
    <name>InstanceListEmptyState</name>
    <message>
        <source>No matching instances</source>
        <translation>一致するインスタンスがありません</translation>
    </message>
    <message>
        <source>Consider creating a new instance</source>
        <translation>新しいインスタンスを作成してみましょう</translation>
    </message>
</context>
<context>
    <name>InstanceListToolbar</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Play time</source>
        <translation>プレイ時間</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>最終プレイ</translation>
    </message>
    <message>
        <source>Ungrouped</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Mod loader</source>
        <translation>Mod ローダー</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>検索...</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>並べ替え</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>グループ化</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
</context>
<context>
    <name>InstanceRemoval</name>
    <message>
        <source>The instance is removed for good; it does not go to the trash.</source>
        <translation>インスタンスは完全に削除されます。ゴミ箱には移動しません。</translation>
    </message>
    <message>
        <source>The game data goes to the trash, from where it can be restored.</source>
        <translation>ゲームデータはゴミ箱に移動し、そこから元に戻せます。</translation>
    </message>
    <message>
        <source>There is no trash for this folder: the game data is removed for good.</source>
        <translation>このフォルダーにはゴミ箱がありません。ゲームデータは完全に削除されます。</translation>
    </message>
    <message>
        <source>The launcher stopped before this instance was reset completely; part of its game data is left. Confirm to finish the reset.</source>
        <translation>このインスタンスのリセットが終わる前にランチャーが停止しました。ゲームデータの一部が残っています。確認するとリセットを完了します。</translation>
    </message>
    <message>
        <source>The launcher stopped before this instance was deleted completely; part of it is left. Confirm to finish the deletion.</source>
        <translation>このインスタンスの削除が終わる前にランチャーが停止しました。一部が残っています。確認すると削除を完了します。</translation>
    </message>
    <message>
        <source>Moving %1 to the trash (%2 of %3)</source>
        <translation>%1 をゴミ箱に移動中（%2 / %3）</translation>
    </message>
    <message>
        <source>Removing %1 (%2 of %3). Entries removed so far: %4</source>
        <translation>%1 を削除中（%2 / %3）。これまでに削除した項目：%4</translation>
    </message>
    <message>
        <source>Left whole, as another disk or mount is there: %1.</source>
        <translation>別のディスクまたはマウントがあるため、そのまま残しました：%1。</translation>
    </message>
    <message>
        <source>Links removed, what they point to is kept: %1.</source>
        <translation>リンクを削除しました。リンク先はそのままです：%1。</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>停止しました。</translation>
    </message>
    <message>
        <source>It did not finish (%1).</source>
        <translation>完了しませんでした（%1）。</translation>
    </message>
    <message>
        <source>Entries moved to the trash: %1.</source>
        <translation>ゴミ箱に移動した項目：%1。</translation>
    </message>
    <message>
        <source>Entries removed: %1.</source>
        <translation>削除した項目：%1。</translation>
    </message>
    <message>
        <source>Still in the folder: %1.</source>
        <translation>フォルダーに残っているもの：%1。</translation>
    </message>
    <message>
        <source>The instance %1 was deleted for good.</source>
        <translation>インスタンス %1 を完全に削除しました。</translation>
    </message>
    <message>
        <source>The game data of %1 was moved to the trash.</source>
        <translation>%1 のゲームデータをゴミ箱に移動しました。</translation>
    </message>
    <message>
        <source>The game data of %1 was removed for good.</source>
        <translation>%1 のゲームデータを完全に削除しました。</translation>
    </message>
    <message>
        <source>Stopping at the next entry…</source>
        <translation>次の項目で停止します…</translation>
    </message>
    <message>
        <source>Partly removed: %1.</source>
        <translation>一部だけ削除されたもの：%1。</translation>
    </message>
    <message>
        <source>The instance %1 was a link to a folder elsewhere: only the link was removed, and the files it points to are kept.</source>
        <translation>インスタンス %1 は別の場所にあるフォルダーへのリンクでした。削除したのはリンクだけで、リンク先のファイルはそのままです。</translation>
    </message>
    <message>
        <source>游戏时间：</source>
        <translation>プレイ時間：</translation>
    </message>
    <message>
        <source>是否确认删除此实例？实例下存档、资源包、Mod 等文件也将永久丢失 (真的很久！)</source>
        <translation>このインスタンスを削除しますか？インスタンス内のワールド、リソースパック、Mod などのファイルも完全に失われます（本当に永久に！）</translation>
    </message>
    <message>
        <source>The launcher stopped as it was about to reset this instance; nothing was removed. Confirm to reset it.</source>
        <translation>このインスタンスをリセットしようとしたところでランチャーが停止しました。何も削除されていません。確認するとリセットします。</translation>
    </message>
    <message>
        <source>The launcher stopped as it was about to delete this instance; nothing was removed. Confirm to delete it.</source>
        <translation>このインスタンスを削除しようとしたところでランチャーが停止しました。何も削除されていません。確認すると削除します。</translation>
    </message>
    <message>
        <source>The launcher cannot keep a record of this in its data folder (%1): if it is cut short, the next start will not know. Confirm to go on all the same.</source>
        <translation>ランチャーはデータフォルダーにこの操作の記録を残せません（%1）。途中で中断されると、次回の起動時にそのことがわかりません。それでも続けるには確認してください。</translation>
    </message>
</context>
<context>
    <name>InstanceSettingsHeaderCard</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
</context>
<context>
    <name>InstanceSettingsOverlay</name>
    <message>
        <source>Instance settings</source>
        <translation>インスタンス設定</translation>
    </message>
    <message>
        <source>The settings of the instance %1 could not be saved (%2). Your changes are kept, and the launcher tries again.</source>
        <translation>インスタンス %1 の設定を保存できませんでした（%2）。変更内容は保持され、ランチャーが再試行します。</translation>
    </message>
</context>
<context>
    <name>InstanceSummaryCard</name>
    <message>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
</context>
<context>
    <name>InviteCodeField</name>
    <message>
        <source>Copied!</source>
        <translation>コピーしました</translation>
    </message>
</context>
<context>
    <name>InviteCodePage</name>
    <message>
        <source>Enter the invite code your friend sent you to connect</source>
        <translation>友だちから届いた招待コードを入力して接続します</translation>
    </message>
    <message>
        <source>Invite code format: U/BBBB-AAAA-KKKK-AAAA</source>
        <translation>招待コードの形式：U/BBBB-AAAA-KKKK-AAAA</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>参加</translation>
    </message>
    <message>
        <source>Invite code</source>
        <translation>招待コード</translation>
    </message>
</context>
<context>
    <name>JavaRuntimeEmptyRow</name>
    <message>
        <source>No installed Java runtimes detected</source>
        <translation>インストールされた Java ランタイムが見つかりません</translation>
    </message>
    <message>
        <source>After enabling &quot;Auto-install Java runtime&quot;, Pelmo Launcher will automatically download the required Java from Mojang servers</source>
        <translation>「Java ランタイムを自動でインストール」を有効にすると、Pelmo Launcher が必要な Java を Mojang のサーバーから自動でダウンロードします</translation>
    </message>
</context>
<context>
    <name>JavaRuntimeErrorRow</name>
    <message>
        <source>Scan failed</source>
        <translation>スキャンに失敗しました</translation>
    </message>
</context>
<context>
    <name>JavaScanRow</name>
    <message>
        <source>Scanning for installed Java runtimes</source>
        <translation>インストールされている Java ランタイムをスキャンしています</translation>
    </message>
</context>
<context>
    <name>JoiningPage</name>
    <message>
        <source>Trying to join the group...</source>
        <translation>グループに参加しています...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>LanScanPage</name>
    <message>
        <source>Start the game, open a single-player save and press ESC, then choose &quot;Open to LAN&quot;.</source>
        <translation>ゲームを起動してシングルプレイのワールドを開き、ESC キーを押して「LANに公開」を選んでください。</translation>
    </message>
    <message>
        <source>The room code appears once a Minecraft world has been found.</source>
        <translation>Minecraft のワールドが見つかると、ルームコードが表示されます。</translation>
    </message>
    <message>
        <source>Scanning for LAN worlds...</source>
        <translation>LAN ワールドを検索しています...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>LaunchView</name>
    <message>
        <source>Auth service</source>
        <translation>認証サービス</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>プロファイル名</translation>
    </message>
    <message>
        <source>Preparing download</source>
        <translation>ダウンロードを準備しています</translation>
    </message>
    <message>
        <source>Refreshing account</source>
        <translation>アカウントを更新しています</translation>
    </message>
    <message>
        <source>Verifying game files</source>
        <translation>ゲームファイルを検証しています</translation>
    </message>
    <message>
        <source>Downloading game files %1 / %2</source>
        <translation>ゲームファイルをダウンロード中 %1 / %2</translation>
    </message>
    <message>
        <source>Checking Java runtime</source>
        <translation>Java ランタイムを確認しています</translation>
    </message>
    <message>
        <source>Downloading Java %1/%2</source>
        <translation>Java をダウンロード中 %1/%2</translation>
    </message>
    <message>
        <source>Installing %1</source>
        <translation>%1 をインストールしています</translation>
    </message>
    <message>
        <source>Downloading %1 installer</source>
        <translation>%1 インストーラーをダウンロードしています</translation>
    </message>
    <message>
        <source>Downloading dependencies</source>
        <translation>依存関係をダウンロードしています</translation>
    </message>
    <message>
        <source>Running %1 installer: %2</source>
        <translation>%1 インストーラーを実行中：%2</translation>
    </message>
    <message>
        <source>Preparing to launch</source>
        <translation>起動の準備をしています</translation>
    </message>
    <message>
        <source>Generating launch script</source>
        <translation>起動スクリプトを生成しています</translation>
    </message>
    <message>
        <source>Waiting for game process to start</source>
        <translation>ゲームプロセスの開始を待っています</translation>
    </message>
    <message>
        <source>Game started</source>
        <translation>ゲームが起動しました</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>準備中</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Search or type a command…</source>
        <translation>検索またはコマンドを入力…</translation>
    </message>
</context>
<context>
    <name>MicrosoftErrorPanel</name>
    <message>
        <source>Login failed: %1</source>
        <translation>ログインに失敗しました：%1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>MicrosoftProgressPanel</name>
    <message>
        <source>Preparing to log in</source>
        <translation>ログインの準備をしています</translation>
    </message>
    <message>
        <source>Requesting a device code</source>
        <translation>デバイスコードを要求しています</translation>
    </message>
    <message>
        <source>Getting the access token</source>
        <translation>アクセストークンを取得しています</translation>
    </message>
    <message>
        <source>Signing in to Xbox</source>
        <translation>Xbox にサインインしています</translation>
    </message>
    <message>
        <source>Verifying XSTS</source>
        <translation>XSTS を検証しています</translation>
    </message>
    <message>
        <source>Getting the Minecraft access token</source>
        <translation>Minecraft のアクセストークンを取得しています</translation>
    </message>
    <message>
        <source>Getting the game profile</source>
        <translation>ゲームプロファイルを取得しています</translation>
    </message>
    <message>
        <source>Saving the account</source>
        <translation>アカウントを保存しています</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>ModLoaderChooser</name>
    <message>
        <source>No versions of this loader for this Minecraft version</source>
        <translation>この Minecraft バージョンに対応するこのローダーのバージョンはありません</translation>
    </message>
</context>
<context>
    <name>ModpacksPage</name>
    <message>
        <source>Modpacks</source>
        <translation>Modpack</translation>
    </message>
</context>
<context>
    <name>ModsPage</name>
    <message>
        <source>Mods</source>
        <translation>Mod</translation>
    </message>
    <message>
        <source>Consider downloading some mods from the internet</source>
        <translation>インターネットからModをダウンロードしてみましょう</translation>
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
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Hide window (connection stays open)</source>
        <translation>ウィンドウを隠す（接続は維持されます）</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>完了しました！</translation>
    </message>
    <message>
        <source>Downloading the Pelmo Ravlet extension</source>
        <translation>Pelmo Ravlet 拡張機能をダウンロードしています</translation>
    </message>
    <message>
        <source>Preparing to download the Pelmo Ravlet extension</source>
        <translation>Pelmo Ravlet 拡張機能のダウンロードを準備しています</translation>
    </message>
    <message>
        <source>The Pelmo Ravlet extension could not be downloaded</source>
        <translation>Pelmo Ravlet 拡張機能をダウンロードできませんでした</translation>
    </message>
</context>
<context>
    <name>MultiplayerFrame</name>
    <message>
        <source>Multiplayer</source>
        <translation>マルチプレイ</translation>
    </message>
</context>
<context>
    <name>MusicPanel</name>
    <message>
        <source>No music</source>
        <translation>音楽がありません</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>シャッフル</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>リピート</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Open music folder</source>
        <translation>音楽フォルダーを開く</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>プレイリスト</translation>
    </message>
</context>
<context>
    <name>NoAccountButton</name>
    <message>
        <source>Not logged in</source>
        <translation>ログインしていません</translation>
    </message>
</context>
<context>
    <name>NoAccountCard</name>
    <message>
        <source>Add account</source>
        <translation>アカウントを追加</translation>
    </message>
    <message>
        <source>No account selected</source>
        <translation>アカウントが選択されていません</translation>
    </message>
</context>
<context>
    <name>NoCapesText</name>
    <message>
        <source>No capes available</source>
        <translation>利用できるケープがありません</translation>
    </message>
</context>
<context>
    <name>NoLaunchesText</name>
    <message>
        <source>No launches recorded yet</source>
        <translation>起動記録はまだありません</translation>
    </message>
</context>
<context>
    <name>NoticeDialog</name>
    <message>
        <source>Cancel launch</source>
        <translation>起動をキャンセル</translation>
    </message>
</context>
<context>
    <name>OfflineProfileForm</name>
    <message>
        <source>Log in without any auth service. Skins are usually invisible in multiplayer, and servers with online-mode enabled will not let you join.</source>
        <translation>認証サービスを使わずにログインします。マルチプレイでは通常スキンが表示されず、オンラインモードが有効なサーバーには参加できません。</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Enable advanced settings</source>
        <translation>詳細設定を有効にする</translation>
    </message>
    <message>
        <source>UUID</source>
        <translation>UUID</translation>
    </message>
    <message>
        <source>The UUID you entered is not valid</source>
        <translation>入力された UUID は無効です</translation>
    </message>
    <message>
        <source>The unique identifier of a Minecraft player</source>
        <translation>Minecraft プレイヤーの一意の識別子</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Create offline profile</source>
        <translation>オフラインプロファイルを作成</translation>
    </message>
    <message>
        <source>The profile could not be saved: %1</source>
        <translation>プロファイルを保存できませんでした: %1</translation>
    </message>
</context>
<context>
    <name>OptionRows</name>
    <message>
        <source>Launch options</source>
        <translation>起動オプション</translation>
    </message>
    <message>
        <source>Quit launcher after launching game</source>
        <translation>ゲーム起動後にランチャーを終了</translation>
    </message>
    <message>
        <source>The launcher will not attempt to verify or repair game files before launching</source>
        <translation>起動前にゲームファイルの検証や修復を行いません</translation>
    </message>
    <message>
        <source>Set background image</source>
        <translation>背景画像を設定</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Remove image</source>
        <translation>画像を削除</translation>
    </message>
    <message>
        <source>Background image darkness</source>
        <translation>背景画像の暗さ</translation>
    </message>
    <message>
        <source>Use instance background as launcher background</source>
        <translation>インスタンスの背景をランチャーの背景にする</translation>
    </message>
    <message>
        <source>Selected %1</source>
        <translation>%1 を選択中</translation>
    </message>
    <message>
        <source>Enable instance-specific settings</source>
        <translation>インスタンス固有の設定を有効にする</translation>
    </message>
    <message>
        <source>Window size</source>
        <translation>ウィンドウサイズ</translation>
    </message>
    <message>
        <source>Initial game window size</source>
        <translation>ゲームウィンドウの初期サイズ</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>フルスクリーン</translation>
    </message>
    <message>
        <source>Skip game file check</source>
        <translation>ゲームファイルの確認をスキップ</translation>
    </message>
    <message>
        <source>Auto-allocate memory</source>
        <translation>メモリを自動で割り当てる</translation>
    </message>
    <message>
        <source>Manual memory allocation</source>
        <translation>メモリを手動で割り当てる</translation>
    </message>
    <message>
        <source>Manually set the maximum Java heap size. Takes effect when auto-allocation is disabled</source>
        <translation>Java の最大ヒープサイズを手動で設定します。自動割り当てが無効のときに適用されます</translation>
    </message>
    <message>
        <source>Advanced launch options</source>
        <translation>高度な起動オプション</translation>
    </message>
    <message>
        <source>Java garbage collector</source>
        <translation>Java ガベージコレクター</translation>
    </message>
    <message>
        <source>Extra JVM arguments</source>
        <translation>追加の JVM 引数</translation>
    </message>
    <message>
        <source>Appended after default JVM arguments</source>
        <translation>デフォルトの JVM 引数の後に追加されます</translation>
    </message>
    <message>
        <source>Extra game arguments</source>
        <translation>追加のゲーム引数</translation>
    </message>
    <message>
        <source>Additional arguments for the game</source>
        <translation>ゲームに渡す追加の引数</translation>
    </message>
    <message>
        <source>Extra class paths</source>
        <translation>追加のクラスパス</translation>
    </message>
    <message>
        <source>Separated by semicolons on Windows, colons on other systems</source>
        <translation>Windows ではセミコロン、その他のシステムではコロンで区切ります</translation>
    </message>
    <message>
        <source>Execute before launch</source>
        <translation>起動前に実行</translation>
    </message>
    <message>
        <source>Added before the launch command</source>
        <translation>起動コマンドの前に追加されます</translation>
    </message>
    <message>
        <source>Wrap command</source>
        <translation>ラッパーコマンド</translation>
    </message>
    <message>
        <source>Added at the beginning of the launch command</source>
        <translation>起動コマンドの先頭に追加されます</translation>
    </message>
    <message>
        <source>Execute after launch</source>
        <translation>起動後に実行</translation>
    </message>
    <message>
        <source>Added at the end of the launch script</source>
        <translation>起動スクリプトの末尾に追加されます</translation>
    </message>
    <message>
        <source>Ignore invalid Minecraft certificates</source>
        <translation>無効な Minecraft 証明書を無視</translation>
    </message>
    <message>
        <source>Adds -Dfml.ignoreInvalidMinecraftCertificates=true to JVM arguments</source>
        <translation>JVM 引数に -Dfml.ignoreInvalidMinecraftCertificates=true を追加します</translation>
    </message>
    <message>
        <source>Ignore patch discrepancies</source>
        <translation>パッチの不一致を無視</translation>
    </message>
    <message>
        <source>Adds -Dfml.ignorePatchDiscrepancies=true to JVM arguments</source>
        <translation>JVM 引数に -Dfml.ignorePatchDiscrepancies=true を追加します</translation>
    </message>
    <message>
        <source>Delete instance</source>
        <translation>インスタンスを削除</translation>
    </message>
    <message>
        <source>Deleting this instance will permanently lose all saves, resource packs, and other game data</source>
        <translation>このインスタンスを削除すると、ワールドやリソースパックなどのゲームデータがすべて完全に失われます</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>メモリ</translation>
    </message>
    <message>
        <source>Update channel</source>
        <translation>更新チャンネル</translation>
    </message>
    <message>
        <source>Data storage</source>
        <translation>データの保存先</translation>
    </message>
    <message>
        <source>Manage installed Java runtimes</source>
        <translation>インストール済みのJavaランタイムを管理</translation>
    </message>
    <message>
        <source>Disabling a Java installation prevents the launcher from using it to launch the game</source>
        <translation>Java環境を無効化すると、ランチャーはそのJavaを使ってゲームを起動しなくなります</translation>
    </message>
    <message>
        <source>Follow system</source>
        <translation>システムに従う</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>安定版</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>ベータ版</translation>
    </message>
    <message>
        <source>Launcher data</source>
        <translation>ランチャーのデータ</translation>
    </message>
    <message>
        <source>Minecraft install</source>
        <translation>Minecraft のインストール先</translation>
    </message>
    <message>
        <source>Instances and game data</source>
        <translation>インスタンスとゲームデータ</translation>
    </message>
    <message>
        <source>Basic settings</source>
        <translation>基本設定</translation>
    </message>
    <message>
        <source>Background parallax</source>
        <translation>背景の視差効果</translation>
    </message>
    <message>
        <source>Background music</source>
        <translation>BGM</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>パレット</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>背景画像</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Follow system dark mode</source>
        <translation>システムのダークモードに従う</translation>
    </message>
    <message>
        <source>Uses Latte when the system is set to light mode, otherwise uses Mocha</source>
        <translation>システムがライトモードのときは Latte、それ以外のときは Mocha を使用します</translation>
    </message>
    <message>
        <source>Custom background image</source>
        <translation>カスタム背景画像</translation>
    </message>
    <message>
        <source>Select an image as the launcher background. Instance backgrounds take priority</source>
        <translation>ランチャーの背景にする画像を選択します。インスタンスの背景が優先されます</translation>
    </message>
    <message>
        <source>3D background camera movement</source>
        <translation>3D 背景のカメラ移動</translation>
    </message>
    <message>
        <source>When disabled, the camera stops moving forward and the background stops updating after rendering, completely eliminating background overhead</source>
        <translation>無効にすると、カメラの前進が止まり、描画後は背景が更新されなくなるため、背景による負荷が完全になくなります</translation>
    </message>
    <message>
        <source>When disabled, the background no longer moves with the mouse</source>
        <translation>無効にすると、背景がマウスに合わせて動かなくなります</translation>
    </message>
    <message>
        <source>Enable background music</source>
        <translation>BGM を有効にする</translation>
    </message>
    <message>
        <source>Play background music in the launcher.</source>
        <translation>ランチャーで BGM を再生します。</translation>
    </message>
    <message>
        <source>Resume on start</source>
        <translation>起動時に再開</translation>
    </message>
    <message>
        <source>Resume the last track and its progress when the application starts.</source>
        <translation>アプリの起動時に、前回の曲を続きから再生します。</translation>
    </message>
    <message>
        <source>Audio visualizer</source>
        <translation>オーディオビジュアライザー</translation>
    </message>
    <message>
        <source>Show audio visualization at the bottom of the game page.</source>
        <translation>ゲームページの下部にオーディオビジュアライザーを表示します。</translation>
    </message>
    <message>
        <source>Pause on game launch</source>
        <translation>ゲーム起動時に一時停止</translation>
    </message>
    <message>
        <source>Automatically pause background music when the game finishes launching.</source>
        <translation>ゲームの起動が完了すると、BGM を自動で一時停止します。</translation>
    </message>
    <message>
        <source>Open music folder</source>
        <translation>音楽フォルダーを開く</translation>
    </message>
    <message>
        <source>Place the music you want to play in this folder.</source>
        <translation>再生したい音楽をこのフォルダーに入れてください。</translation>
    </message>
    <message>
        <source>Master volume</source>
        <translation>マスター音量</translation>
    </message>
    <message>
        <source>Master volume (window inactive)</source>
        <translation>マスター音量（ウィンドウ非アクティブ時）</translation>
    </message>
    <message>
        <source>Download options</source>
        <translation>ダウンロード設定</translation>
    </message>
    <message>
        <source>Max connections</source>
        <translation>最大接続数</translation>
    </message>
    <message>
        <source>Limit the number of simultaneous connections to servers. Only applies to downloads during installation. Setting too high may reduce speed!</source>
        <translation>サーバーへの同時接続数を制限します。インストール中のダウンロードにのみ適用されます。高すぎると速度が低下することがあります！</translation>
    </message>
    <message>
        <source>Max download speed (B/s)</source>
        <translation>最大ダウンロード速度 (B/s)</translation>
    </message>
    <message>
        <source>Limit download speed. Only applies to downloads during installation. Must be greater than 1024 to take effect. Set to 0 to disable</source>
        <translation>ダウンロード速度を制限します。インストール中のダウンロードにのみ適用されます。1024 より大きい値で有効になります。0 で無効</translation>
    </message>
    <message>
        <source>Mirror servers</source>
        <translation>ミラーサーバー</translation>
    </message>
    <message>
        <source>Download game files from alternative sources</source>
        <translation>ゲームファイルを別のソースからダウンロードします</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>プロキシ</translation>
    </message>
    <message>
        <source>Use system proxy (requires app restart)</source>
        <translation>システムプロキシを使用（再起動が必要）</translation>
    </message>
    <message>
        <source>Currently only proxy via environment variables is supported</source>
        <translation>現在は環境変数によるプロキシのみ対応しています</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>アクセシビリティ</translation>
    </message>
    <message>
        <source>Release update reminder</source>
        <translation>リリース更新の通知</translation>
    </message>
    <message>
        <source>Show a reminder dialog when a Minecraft release is published</source>
        <translation>Minecraft の新しいリリースが公開されたときに通知を表示します</translation>
    </message>
    <message>
        <source>Snapshot update reminder</source>
        <translation>スナップショット更新の通知</translation>
    </message>
    <message>
        <source>Show a reminder dialog when a Minecraft snapshot is published</source>
        <translation>Minecraft の新しいスナップショットが公開されたときに通知を表示します</translation>
    </message>
    <message>
        <source>Auto-change game language</source>
        <translation>ゲームの言語を自動で変更</translation>
    </message>
    <message>
        <source>Set the game language to your launcher language on first launch</source>
        <translation>初回起動時にゲームの言語をランチャーの言語に合わせます</translation>
    </message>
    <message>
        <source>High contrast mode</source>
        <translation>ハイコントラストモード</translation>
    </message>
    <message>
        <source>Enable high contrast mode for the current theme (if available)</source>
        <translation>現在のテーマでハイコントラストモードを有効にします（利用可能な場合）</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>フィードバック</translation>
    </message>
    <message>
        <source>Submit feedback</source>
        <translation>フィードバックを送信</translation>
    </message>
    <message>
        <source>Open a GitHub Issue. Remember to upload launcher logs when reporting bugs</source>
        <translation>GitHub Issue を作成します。バグ報告の際はランチャーのログをアップロードしてください</translation>
    </message>
    <message>
        <source>View source code</source>
        <translation>ソースコードを見る</translation>
    </message>
    <message>
        <source>View the launcher source code on GitHub</source>
        <translation>GitHub でランチャーのソースコードを見る</translation>
    </message>
    <message>
        <source>View launcher logs</source>
        <translation>ランチャーのログを見る</translation>
    </message>
    <message>
        <source>Open the launcher log folder. Please upload logs when reporting issues</source>
        <translation>ランチャーのログフォルダーを開きます。問題の報告時はログをアップロードしてください</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>クレジット</translation>
    </message>
    <message>
        <source>The UI interaction style of Pelmo Launcher is inspired by %1</source>
        <translation>Pelmo Launcher の UI 操作スタイルは %1 に触発されています</translation>
    </message>
    <message>
        <source>The four built-in color schemes of Pelmo Launcher come from Catppuccin</source>
        <translation>Pelmo Launcher の 4 つの組み込み配色は Catppuccin のものです</translation>
    </message>
    <message>
        <source>BMCLAPI mirrors Minecraft downloads; it can be added to the mirror lists in config.toml to speed up downloads of some Minecraft resources</source>
        <translation>BMCLAPI は Minecraft のダウンロードをミラーしています。config.toml のミラー一覧に追加すると、一部の Minecraft リソースのダウンロードが速くなります</translation>
    </message>
    <message>
        <source>Auto-install Java runtime</source>
        <translation>Java ランタイムを自動でインストール</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Auto update</source>
        <translation>自動更新</translation>
    </message>
    <message>
        <source>Automatically download and install updates when available</source>
        <translation>更新があるときに自動でダウンロードしてインストールします</translation>
    </message>
    <message>
        <source>Updates are provided by your package manager</source>
        <translation>更新はパッケージマネージャーから提供されます</translation>
    </message>
    <message>
        <source>Controls how frequently the launcher receives updates</source>
        <translation>ランチャーが更新を受け取る頻度を設定します</translation>
    </message>
    <message>
        <source>Open setup wizard</source>
        <translation>セットアップウィザードを開く</translation>
    </message>
    <message>
        <source>The setup wizard guides you through basic launcher settings</source>
        <translation>セットアップウィザードでランチャーの基本設定を順に行えます</translation>
    </message>
    <message>
        <source>When enabled, the launcher will automatically download the appropriate Java runtime before launching. When disabled, only system-installed Java will be used</source>
        <translation>有効にすると、起動前に適切な Java ランタイムを自動でダウンロードします。無効にすると、システムにインストールされた Java のみを使用します</translation>
    </message>
    <message>
        <source>W</source>
        <comment>window width</comment>
        <translation>幅</translation>
    </message>
    <message>
        <source>H</source>
        <comment>window height</comment>
        <translation>高さ</translation>
    </message>
    <message>
        <source>Limit the number of simultaneous connections to servers. Only applies to downloads during installation. Setting too high may reduce speed! Downloads use %1 at a time.</source>
        <translation>サーバーへの同時接続数を制限します。インストール中のダウンロードにのみ適用されます。高すぎると速度が低下することがあります！ダウンロードは同時に%1件ずつ行われます。</translation>
    </message>
    <message>
        <source>Reset instance</source>
        <translation>インスタンスをリセット</translation>
    </message>
    <message>
        <source>Resetting this instance will lose all saves, resource packs, and other game data. Only instance configuration will be preserved</source>
        <translation>このインスタンスをリセットすると、ワールドやリソースパックなどのゲームデータがすべて失われます。インスタンスの設定だけが残ります</translation>
    </message>
</context>
<context>
    <name>OptionStepper</name>
    <message>
        <source>Increase %1</source>
        <translation>%1を増やす</translation>
    </message>
    <message>
        <source>Decrease %1</source>
        <translation>%1を減らす</translation>
    </message>
</context>
<context>
    <name>OptionWindowSize</name>
    <message>
        <source>Window width</source>
        <translation>ウィンドウの幅</translation>
    </message>
    <message>
        <source>Window height</source>
        <translation>ウィンドウの高さ</translation>
    </message>
</context>
<context>
    <name>OverlayHost</name>
    <message>
        <source>Close %1</source>
        <translation>%1を閉じる</translation>
    </message>
</context>
<context>
    <name>PaletteEntryRow</name>
    <message>
        <source>Commands</source>
        <translation>コマンド</translation>
    </message>
    <message>
        <source>Instances</source>
        <translation>インスタンス</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>検索結果</translation>
    </message>
    <message>
        <source>Launch instance</source>
        <translation>インスタンスを起動</translation>
    </message>
    <message>
        <source>Create instance</source>
        <translation>インスタンスを作成</translation>
    </message>
    <message>
        <source>Add game profile</source>
        <translation>ゲームプロファイルを追加</translation>
    </message>
    <message>
        <source>Search on Modrinth</source>
        <translation>Modrinth で検索</translation>
    </message>
    <message>
        <source>Search on CurseForge</source>
        <translation>CurseForge で検索</translation>
    </message>
    <message>
        <source>Modpack</source>
        <translation>Modpack</translation>
    </message>
    <message>
        <source>Resource Pack</source>
        <translation>リソースパック</translation>
    </message>
    <message>
        <source>Shader</source>
        <translation>シェーダー</translation>
    </message>
    <message>
        <source>Mod</source>
        <translation>Mod</translation>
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
        <translation>起動するインスタンスを選択…</translation>
    </message>
    <message>
        <source>Search on CurseForge…</source>
        <translation>CurseForge で検索…</translation>
    </message>
    <message>
        <source>Search on Modrinth…</source>
        <translation>Modrinth で検索…</translation>
    </message>
    <message>
        <source>Search commands or instances…</source>
        <translation>コマンドまたはインスタンスを検索…</translation>
    </message>
</context>
<context>
    <name>PaletteSearchStatus</name>
    <message>
        <source>Type keywords to search on CurseForge</source>
        <translation>キーワードを入力して CurseForge で検索</translation>
    </message>
    <message>
        <source>Type keywords to search on Modrinth</source>
        <translation>キーワードを入力して Modrinth で検索</translation>
    </message>
    <message>
        <source>Search failed, please try again</source>
        <translation>検索に失敗しました。もう一度お試しください</translation>
    </message>
    <message>
        <source>No matching results</source>
        <translation>一致する結果がありません</translation>
    </message>
</context>
<context>
    <name>PickedPicture</name>
    <message>
        <source>“%1” is not a picture the launcher can read, so the background image was not changed.</source>
        <translation>「%1」はランチャーで読み込める画像ではないため、背景画像は変更されませんでした。</translation>
    </message>
    <message>
        <source>“%1” is damaged, incomplete or too large to show, so the background image was not changed.</source>
        <translation>「%1」は破損しているか、不完全か、大きすぎて表示できないため、背景画像は変更されませんでした。</translation>
    </message>
    <message>
        <source>“%1” could not be copied (%2), so the background image was not changed.</source>
        <translation>「%1」をコピーできなかったため（%2）、背景画像は変更されませんでした。</translation>
    </message>
</context>
<context>
    <name>PlayerList</name>
    <message>
        <source>Waiting for other players to join...</source>
        <translation>他のプレイヤーの参加を待っています...</translation>
    </message>
</context>
<context>
    <name>PlaylistPopover</name>
    <message>
        <source>Nothing here</source>
        <translation>何もありません</translation>
    </message>
</context>
<context>
    <name>RecentActivitySection</name>
    <message>
        <source>Recent activity</source>
        <translation>最近のアクティビティ</translation>
    </message>
</context>
<context>
    <name>RecentLaunchRow</name>
    <message>
        <source>launched</source>
        <translation>起動</translation>
    </message>
</context>
<context>
    <name>ResourcePacksPage</name>
    <message>
        <source>Resource Packs</source>
        <translation>リソースパック</translation>
    </message>
    <message>
        <source>Consider downloading some resource packs from the internet</source>
        <translation>インターネットからリソースパックをダウンロードしてみましょう</translation>
    </message>
</context>
<context>
    <name>RoomChoicePage</name>
    <message>
        <source>How well multiplayer works depends on your network environment and the other participants&apos;. If it fails, try improving your NAT type, or connect to a network with IPv6 to make it more likely to succeed.</source>
        <translation>マルチプレイの接続品質は、あなたと他の参加者のネットワーク環境によって変わります。うまくいかない場合は、NAT タイプを改善するか、IPv6 に対応したネットワークに接続すると成功しやすくなります。</translation>
    </message>
    <message>
        <source>Create a group</source>
        <translation>グループを作成</translation>
    </message>
    <message>
        <source>Create a group and get an invite code</source>
        <translation>グループを作成して招待コードを取得します</translation>
    </message>
    <message>
        <source>Join a group</source>
        <translation>グループに参加</translation>
    </message>
    <message>
        <source>Join with an invite code and enter the world</source>
        <translation>招待コードで参加してワールドに入ります</translation>
    </message>
</context>
<context>
    <name>RoomManagerPage</name>
    <message>
        <source>Pelmo Ravlet cross-LAN multiplayer</source>
        <translation>Pelmo Ravlet LAN 越しマルチプレイ</translation>
    </message>
    <message>
        <source>Your network environment: %1</source>
        <translation>あなたのネットワーク環境：%1</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
</context>
<context>
    <name>SavesPage</name>
    <message>
        <source>Saves</source>
        <translation>ワールド</translation>
    </message>
    <message>
        <source>No results match the current filter</source>
        <translation>現在のフィルターに一致する結果はありません</translation>
    </message>
    <message>
        <source>Consider launching the game and creating some saves</source>
        <translation>ゲームを起動してワールドを作成してみましょう</translation>
    </message>
</context>
<context>
    <name>ScreenshotsPage</name>
    <message>
        <source>Loading...</source>
        <translation>読み込み中...</translation>
    </message>
    <message>
        <source>No screenshots</source>
        <translation>スクリーンショットがありません</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Previous screenshot</source>
        <translation>前のスクリーンショット</translation>
    </message>
    <message>
        <source>Next screenshot</source>
        <translation>次のスクリーンショット</translation>
    </message>
    <message>
        <source>Close %1</source>
        <translation>%1を閉じる</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>スクリーンショット</translation>
    </message>
</context>
<context>
    <name>SettingsRowControl</name>
    <message>
        <source>Decrease</source>
        <translation>減らす</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>増やす</translation>
    </message>
</context>
<context>
    <name>SettingsRowTitleMarker</name>
    <message>
        <source>Restore defaults</source>
        <translation>既定値に戻す</translation>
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
        <translation>起動</translation>
    </message>
    <message>
        <source>Java</source>
        <translation>Java</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外観</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>サウンド</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>アクセシビリティ</translation>
    </message>
    <message>
        <source>About</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>The new folder lies inside the current one, or around it</source>
        <translation>新しいフォルダーが現在のフォルダーの中にあるか、現在のフォルダーを含んでいます</translation>
    </message>
    <message>
        <source>The new folder cannot be written</source>
        <translation>新しいフォルダーに書き込めません</translation>
    </message>
    <message>
        <source>The new folder has too little free space</source>
        <translation>新しいフォルダーの空き容量が不足しています</translation>
    </message>
    <message>
        <source>The new folder already holds an entry of the same name</source>
        <translation>新しいフォルダーには同じ名前の項目がすでにあります</translation>
    </message>
    <message>
        <source>Moving the data failed: %1</source>
        <translation>データの移動に失敗しました：%1</translation>
    </message>
    <message>
        <source>The data cannot move while a game or an installation runs</source>
        <translation>ゲームまたはインストールの実行中はデータを移動できません</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>画像を選択</translation>
    </message>
    <message>
        <source>The settings could not be saved: %1 Your changes are kept, and the launcher tries again.</source>
        <translation>設定を保存できませんでした：%1変更内容は保持され、ランチャーが再試行します。</translation>
    </message>
    <message>
        <source>The settings file could not be read (%1). It was kept as %2, and the launcher starts with the default settings.</source>
        <translation>設定ファイルを読み込めませんでした（%1）。ファイルは %2 として保管され、ランチャーは既定の設定で起動します。</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read (%2). The launcher uses the default settings in this run and leaves the file as it is.</source>
        <translation>設定ファイル %1 を読み込めませんでした（%2）。今回の実行ではランチャーは既定の設定を使用し、ファイルはそのまま残します。</translation>
    </message>
    <message>
        <source>The storage locations file could not be read (%1). It was kept as %2; the launcher uses its default folders until you choose others.</source>
        <translation>保存先の設定ファイルを読み込めませんでした（%1）。%2 として保管しました。別のフォルダーを選ぶまで、ランチャーは既定のフォルダーを使用します。</translation>
    </message>
    <message>
        <source>The storage locations file could not be read (%1) and could not be kept aside (%2). The launcher uses its default folders and does not write over the file.</source>
        <translation>保存先の設定ファイルを読み込めず（%1）、退避もできませんでした（%2）。ランチャーは既定のフォルダーを使用し、このファイルを上書きしません。</translation>
    </message>
    <message>
        <source>The move put off for later could not be read from %1 (%2). The file was kept as %3; choose the folder again to move it.</source>
        <translation>後回しにした移動を %1 から読み込めませんでした（%2）。ファイルは %3 として保管しました。移動するにはフォルダーをもう一度選んでください。</translation>
    </message>
    <message>
        <source>The move put off for later could not be read from %1 (%2) and could not be kept aside (%3). The file is left as it is.</source>
        <translation>後回しにした移動を %1 から読み込めず（%2）、ファイルを退避することもできませんでした（%3）。ファイルはそのままにしてあります。</translation>
    </message>
    <message>
        <source>A move of the data to %1 was interrupted. It has now been completed.</source>
        <translation>中断されていた %1 へのデータの移動を完了しました。</translation>
    </message>
    <message>
        <source>A move of the data to %1 was interrupted. The data is back in %2.</source>
        <translation>%1 へのデータの移動が中断されました。データは %2 に戻されています。</translation>
    </message>
    <message>
        <source>A move of the data was interrupted and could be neither completed nor undone: %1. Nothing was removed.</source>
        <translation>データの移動が中断され、完了も取り消しもできませんでした：%1。何も削除されていません。</translation>
    </message>
    <message>
        <source>Left in the old place, as another disk or mount is there: %1</source>
        <translation>別のディスクまたはマウントがあるため、元の場所に残しました：%1</translation>
    </message>
</context>
<context>
    <name>SetupAccountStep</name>
    <message>
        <source>Account added!</source>
        <translation>アカウントを追加しました！</translation>
    </message>
    <message>
        <source>The following profile has been set as default. The launcher will use this profile to log in to the game when no profile is assigned to an instance</source>
        <translation>次のプロファイルがデフォルトに設定されました。インスタンスにプロファイルが割り当てられていない場合、ランチャーはこのプロファイルでゲームにログインします</translation>
    </message>
</context>
<context>
    <name>SetupImportStep</name>
    <message>
        <source>Import instances</source>
        <translation>インスタンスのインポート</translation>
    </message>
    <message>
        <source>Import previously played instances from other launchers to get started quickly</source>
        <translation>他のランチャーで使っていたインスタンスをインポートして、すぐに遊び始められます</translation>
    </message>
    <message>
        <source>If you&apos;re new to Minecraft, you can also create a blank instance with the latest version right away</source>
        <translation>Minecraftが初めての方は、最新バージョンの空のインスタンスをすぐに作成することもできます</translation>
    </message>
    <message>
        <source>Neither the release instance nor the snapshot instance could be created, so setup is not finished yet.</source>
        <translation>リリースのインスタンスもスナップショットのインスタンスも作成できなかったため、セットアップはまだ完了していません。</translation>
    </message>
    <message>
        <source>The snapshot instance could not be created, so setup is not finished yet.</source>
        <translation>スナップショットのインスタンスを作成できなかったため、セットアップはまだ完了していません。</translation>
    </message>
    <message>
        <source>The release instance could not be created, so setup is not finished yet.</source>
        <translation>リリースのインスタンスを作成できなかったため、セットアップはまだ完了していません。</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Skip and finish</source>
        <translation>スキップして完了</translation>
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
        <translation>Pelmo Launcher を使えば Java 環境の設定がぐっと簡単になります。「Java ランタイムを自動でインストール」を有効にすれば、手動でインストールする必要はありません！</translation>
    </message>
    <message>
        <source>Note: Auto-installation of Java may not be available on the current platform. It is recommended to install Java manually and disable &quot;Auto-install Java runtime&quot;</source>
        <translation>注意：現在のプラットフォームでは Java の自動インストールを利用できない場合があります。Java を手動でインストールし、「Java ランタイムを自動でインストール」を無効にすることをおすすめします</translation>
    </message>
</context>
<context>
    <name>SetupLanguageStep</name>
    <message>
        <source>Welcome</source>
        <translation>ようこそ</translation>
    </message>
    <message>
        <source>Welcome to the first-run setup wizard!</source>
        <translation>初回セットアップウィザードへようこそ！</translation>
    </message>
    <message>
        <source>Pelmo Launcher is highly customizable, but the complex settings might be overwhelming.</source>
        <translation>Pelmo Launcher は自由にカスタマイズできますが、設定が多くて戸惑うかもしれません。</translation>
    </message>
    <message>
        <source>This wizard will quickly walk you through some important settings so you can start playing right away.</source>
        <translation>このウィザードでは重要な設定を手早く案内するので、すぐに遊び始められます。</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
</context>
<context>
    <name>SetupLaunchOptionsStep</name>
    <message>
        <source>Game launch options</source>
        <translation>ゲームの起動オプション</translation>
    </message>
    <message>
        <source>Here are some basic launch options. You can change more options later in Settings and instance-specific settings.</source>
        <translation>基本的な起動オプションです。その他のオプションは、あとから設定やインスタンス設定で変更できます。</translation>
    </message>
</context>
<context>
    <name>SetupPaletteStep</name>
    <message>
        <source>Choose a color scheme</source>
        <translation>配色を選択</translation>
    </message>
    <message>
        <source>Follow system dark mode</source>
        <translation>システムのダークモードに従う</translation>
    </message>
    <message>
        <source>Uses Latte when the system is set to light mode, otherwise uses Mocha</source>
        <translation>システムがライトモードのときは Latte、それ以外のときは Mocha を使用します</translation>
    </message>
    <message>
        <source>Pelmo Launcher supports multiple color schemes. Pick one that suits your style.</source>
        <translation>Pelmo Launcher では複数の配色を利用できます。お好みのものを選んでください。</translation>
    </message>
</context>
<context>
    <name>SetupStepTitle</name>
    <message>
        <source>%1, step %2 of %3</source>
        <translation>%1、ステップ %2/%3</translation>
    </message>
</context>
<context>
    <name>SetupStorageStep</name>
    <message>
        <source>Data storage</source>
        <translation>データの保存先</translation>
    </message>
    <message>
        <source>Choose where Pelmo Launcher keeps its data. You can change this later in Settings.</source>
        <translation>Pelmo Launcher のデータの保存先を選択してください。後から設定で変更できます。</translation>
    </message>
    <message>
        <source>Launcher data</source>
        <translation>ランチャーのデータ</translation>
    </message>
    <message>
        <source>Minecraft install</source>
        <translation>Minecraft のインストール先</translation>
    </message>
    <message>
        <source>Instances and game data</source>
        <translation>インスタンスとゲームデータ</translation>
    </message>
</context>
<context>
    <name>SetupView</name>
    <message>
        <source>Create instance with latest release</source>
        <translation>最新リリースでインスタンスを作成</translation>
    </message>
    <message>
        <source>Create instance with latest snapshot</source>
        <translation>最新スナップショットでインスタンスを作成</translation>
    </message>
    <message>
        <source>Creating...</source>
        <translation>作成中...</translation>
    </message>
    <message>
        <source>An error occurred</source>
        <translation>エラーが発生しました</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>First-run setup</source>
        <translation>初回セットアップ</translation>
    </message>
    <message>
        <source>Customize Pelmo Launcher to suit your preferences</source>
        <translation>Pelmo Launcher をお好みに合わせて設定しましょう</translation>
    </message>
    <message>
        <source>Let&apos;s get started!</source>
        <translation>さあ、始めましょう！</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Next (Color scheme)</source>
        <translation>次へ（配色）</translation>
    </message>
    <message>
        <source>Next (Add account)</source>
        <translation>次へ（アカウントの追加）</translation>
    </message>
    <message>
        <source>Next (Java settings)</source>
        <translation>次へ（Java 設定）</translation>
    </message>
    <message>
        <source>Next (Launch options)</source>
        <translation>次へ（起動オプション）</translation>
    </message>
    <message>
        <source>Next (Import instances)</source>
        <translation>次へ（インスタンスのインポート）</translation>
    </message>
    <message>
        <source>Microsoft (Official account)</source>
        <translation>Microsoft（公式アカウント）</translation>
    </message>
    <message>
        <source>Yggdrasil (External login)</source>
        <translation>Yggdrasil（外部ログイン）</translation>
    </message>
    <message>
        <source>No auth service (Offline account)</source>
        <translation>認証サービスなし（オフラインアカウント）</translation>
    </message>
    <message>
        <source>Launcher data</source>
        <translation>ランチャーのデータ</translation>
    </message>
    <message>
        <source>Minecraft install</source>
        <translation>Minecraft のインストール先</translation>
    </message>
    <message>
        <source>Instances and game data</source>
        <translation>インスタンスとゲームデータ</translation>
    </message>
    <message>
        <source>%1: the chosen folder lies inside the current one, or around it</source>
        <translation>%1：選択したフォルダーが現在のフォルダーの中にあるか、現在のフォルダーを含んでいます</translation>
    </message>
    <message>
        <source>%1: the chosen folder overlaps the folder of other game data</source>
        <translation>%1：選択したフォルダーが他のゲームデータのフォルダーと重なっています</translation>
    </message>
    <message>
        <source>Could not save the storage locations: %1</source>
        <translation>保存先を保存できませんでした：%1</translation>
    </message>
    <message>
        <source>Could not move %1: %2</source>
        <translation>%1 を移動できませんでした：%2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Waiting for the new instance to be created…</source>
        <translation>新しいインスタンスの作成を待っています…</translation>
    </message>
    <message>
        <source>Close %1</source>
        <translation>%1を閉じる</translation>
    </message>
</context>
<context>
    <name>SetupWizard</name>
    <message>
        <source>Latest release</source>
        <translation>最新リリース</translation>
    </message>
    <message>
        <source>Latest snapshot</source>
        <translation>最新スナップショット</translation>
    </message>
</context>
<context>
    <name>StorageFolderWindow</name>
    <message>
        <source>Launcher data</source>
        <translation>ランチャーのデータ</translation>
    </message>
    <message>
        <source>Minecraft install</source>
        <translation>Minecraft のインストール先</translation>
    </message>
    <message>
        <source>Instances and game data</source>
        <translation>インスタンスとゲームデータ</translation>
    </message>
    <message>
        <source>The folder %1 that you chose for this does not exist. If it is on a drive that is not connected, connect the drive and start the launcher again.</source>
        <translation>この用途に選んだフォルダー %1 が存在しません。接続されていないドライブ上にある場合は、ドライブを接続してからランチャーを再び起動してください。</translation>
    </message>
    <message>
        <source>%1, which you chose for this, is a file, not a folder.</source>
        <translation>この用途に選んだ %1 はフォルダーではなくファイルです。</translation>
    </message>
    <message>
        <source>The folder %1 that you chose for this cannot be used: %2</source>
        <translation>この用途に選んだフォルダー %1 は使用できません：%2</translation>
    </message>
    <message>
        <source>The folder could not be created: %1</source>
        <translation>フォルダーを作成できませんでした：%1</translation>
    </message>
    <message>
        <source>The new folder could not be saved: %1</source>
        <translation>新しいフォルダーを保存できませんでした：%1</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 はフォルダーではありません。</translation>
    </message>
    <message>
        <source>Choose another folder…</source>
        <translation>別のフォルダーを選択…</translation>
    </message>
    <message>
        <source>Create it</source>
        <translation>作成する</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
</context>
<context>
    <name>StorageNotice</name>
    <message>
        <source>Moving the data to the new folder. The launcher restarts when it is done.</source>
        <translation>データを新しいフォルダーに移動しています。完了するとランチャーが再起動します。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Moving the data to the new folder. The launcher closes when it is done.</source>
        <translation>データを新しいフォルダーに移動しています。完了するとランチャーが終了します。</translation>
    </message>
</context>
<context>
    <name>TagRules</name>
    <message>
        <source>Last played: </source>
        <translation>最終プレイ: </translation>
    </message>
    <message>
        <source>Survival</source>
        <translation>サバイバル</translation>
    </message>
    <message>
        <source>Creative</source>
        <translation>クリエイティブ</translation>
    </message>
    <message>
        <source>Adventure</source>
        <translation>アドベンチャー</translation>
    </message>
    <message>
        <source>Spectator</source>
        <translation>スペクテイター</translation>
    </message>
    <message>
        <source>Cheats</source>
        <translation>チート</translation>
    </message>
</context>
<context>
    <name>TempFolderWindow</name>
    <message>
        <source>Pelmo Launcher cannot start: it could not make a folder for its temporary files (%1).</source>
        <translation>Pelmo Launcher を起動できません：一時ファイル用のフォルダーを作成できませんでした（%1）。</translation>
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
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 分</translation>
    </message>
    <message>
        <source>%1 hr</source>
        <translation>%1 時間</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>たった今</translation>
    </message>
    <message>
        <source>1 hour ago</source>
        <translation>1時間前</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>昨日</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <translation>%1月%2日</translation>
    </message>
    <message>
        <source>Never played</source>
        <translation>未プレイ</translation>
    </message>
    <message>
        <source>%1/%2/%3</source>
        <translation>%3年%1月%2日</translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>%n時間前</numerusform>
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
        <translation>ホーム</translation>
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
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音楽</translation>
    </message>
</context>
<context>
    <name>VersionChooser</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Version category</source>
        <translation>バージョンの種類</translation>
    </message>
    <message>
        <source>Releases</source>
        <translation>リリース</translation>
    </message>
    <message>
        <source>Snapshots</source>
        <translation>スナップショット</translation>
    </message>
    <message>
        <source>Old versions</source>
        <translation>旧バージョン</translation>
    </message>
</context>
<context>
    <name>VersionChooserEntry</name>
    <message>
        <source>Open wiki page</source>
        <translation>Wiki ページを開く</translation>
    </message>
</context>
<context>
    <name>WeekdayLabel</name>
    <message>
        <source>Mon</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>水</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>金</translation>
    </message>
</context>
<context>
    <name>YggdrasilAuthServiceLine</name>
    <message>
        <source>Auth service: %1</source>
        <translation>認証サービス：%1</translation>
    </message>
</context>
<context>
    <name>YggdrasilDescription</name>
    <message>
        <source>Sign in to a Minecraft account through a third-party Yggdrasil auth server — for skin sites, self-hosted auth servers and other unofficial account systems.</source>
        <translation>サードパーティの Yggdrasil 認証サーバーを通じて Minecraft アカウントにサインインします。スキンサイトや自前の認証サーバーなど、非公式のアカウントシステム向けです。</translation>
    </message>
</context>
<context>
    <name>YggdrasilErrorView</name>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
</context>
<context>
    <name>YggdrasilProfileChoice</name>
    <message>
        <source>This account has more than one profile — choose the ones to add</source>
        <translation>このアカウントには複数のプロファイルがあります。追加するものを選んでください</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Add profiles</source>
        <translation>プロファイルを追加</translation>
    </message>
    <message>
        <source>The profiles could not be saved: %1</source>
        <translation>プロファイルを保存できませんでした: %1</translation>
    </message>
</context>
<context>
    <name>YggdrasilProfileListRow</name>
    <message>
        <source> (added)</source>
        <translation>（追加済み）</translation>
    </message>
</context>
<context>
    <name>YggdrasilProgressView</name>
    <message>
        <source>Please wait</source>
        <translation>お待ちください</translation>
    </message>
</context>
<context>
    <name>YggdrasilSignInForm</name>
    <message>
        <source>Auth server address (API root)</source>
        <translation>認証サーバーのアドレス（API ルート）</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Verify and add profile</source>
        <translation>確認してプロファイルを追加</translation>
    </message>
</context>
</TS>
