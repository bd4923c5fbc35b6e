<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>AboutFooter</name>
    <message>
        <source>Pelmo Launcher is not an official Minecraft product and is not approved or associated with Mojang Studios. &quot;Minecraft&quot; is a trademark of Mojang AB. Any use of the Minecraft brand in this project complies with the Mojang Studios </source>
        <translation>Pelmo Launcher는 공식 Minecraft 제품이 아니며 Mojang Studios의 승인을 받거나 Mojang Studios와 관련된 것이 아닙니다. &quot;Minecraft&quot;는 Mojang AB의 상표입니다. 이 프로젝트에서 Minecraft 브랜드를 사용하는 모든 경우는 Mojang Studios의 </translation>
    </message>
    <message>
        <source>Brand and Asset Guidelines</source>
        <translation>브랜드 및 에셋 가이드라인</translation>
    </message>
    <message>
        <source>.</source>
        <translation>을 준수합니다.</translation>
    </message>
    <message>
        <source>Copyright © the Pelmo Launcher developers</source>
        <translation>Copyright © Pelmo Launcher 개발자</translation>
    </message>
</context>
<context>
    <name>AccountAdd</name>
    <message>
        <source>Pelmo Launcher did not receive a valid sign-in. Close this tab and try again.</source>
        <translation>Pelmo Launcher가 유효한 로그인 정보를 받지 못했습니다. 이 탭을 닫고 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Sign-in failed</source>
        <translation>로그인 실패</translation>
    </message>
    <message>
        <source>You can close this tab and go back to Pelmo Launcher.</source>
        <translation>이 탭을 닫고 Pelmo Launcher로 돌아가세요.</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>로그인했습니다</translation>
    </message>
    <message>
        <source>Finish signing in in your browser — this page will change when it is done.</source>
        <translation>브라우저에서 로그인을 완료하세요. 완료되면 이 페이지가 바뀝니다.</translation>
    </message>
    <message>
        <source>Waiting for the sign-in</source>
        <translation>로그인을 기다리는 중</translation>
    </message>
    <message>
        <source>This account has no game profile</source>
        <translation>이 계정에는 게임 프로필이 없습니다</translation>
    </message>
</context>
<context>
    <name>AccountAddDialog</name>
    <message>
        <source>Microsoft sign-in is not set up in this build (no application id)</source>
        <translation>이 빌드에는 Microsoft 로그인이 설정되어 있지 않습니다(애플리케이션 ID 없음)</translation>
    </message>
</context>
<context>
    <name>AccountButton</name>
    <message>
        <source>Switch account</source>
        <translation>계정 전환</translation>
    </message>
</context>
<context>
    <name>AccountDetailsPanel</name>
    <message>
        <source>Delete account</source>
        <translation>계정 삭제</translation>
    </message>
    <message>
        <source>Delete from Pelmo Launcher</source>
        <translation>Pelmo Launcher에서 삭제</translation>
    </message>
</context>
<context>
    <name>AccountHeaderBand</name>
    <message>
        <source>Microsoft (auth service)</source>
        <translation>Microsoft(인증 서비스)</translation>
    </message>
    <message>
        <source>%1 (third-party Yggdrasil)</source>
        <translation>%1(서드파티 Yggdrasil)</translation>
    </message>
    <message>
        <source>No auth service (offline account)</source>
        <translation>인증 서비스 없음(오프라인 계정)</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Switch account</source>
        <translation>계정 전환</translation>
    </message>
</context>
<context>
    <name>AccountNotices</name>
    <message>
        <source>The stored accounts in %1 could not be read (%2). The file was kept as %3.</source>
        <translation>%1에 저장된 계정을 읽을 수 없습니다(%2). 파일은 %3(으)로 보관되었습니다.</translation>
    </message>
    <message>
        <source>The stored accounts in %1 could not be read (%2) and could not be moved aside (%3).</source>
        <translation>%1에 저장된 계정을 읽을 수 없고(%2) 파일을 다른 곳으로 옮길 수도 없습니다(%3).</translation>
    </message>
    <message>
        <source>The stored accounts in %1 could not be read (%2). The file is a link and stays as it is; no account is saved there until it can be read.</source>
        <translation>%1에 저장된 계정을 읽을 수 없습니다(%2). 이 파일은 링크이므로 그대로 둡니다. 읽을 수 있을 때까지 여기에 계정을 저장하지 않습니다.</translation>
    </message>
    <message>
        <source>The stored accounts in %1 could not be read (%2). The folder is a link that cannot be reached, such as a drive that is not plugged in; it stays as it is and no account is saved there until it can be reached.</source>
        <translation>%1에 저장된 계정을 읽을 수 없습니다(%2). 이 폴더는 연결되지 않은 드라이브처럼 접근할 수 없는 링크입니다. 그대로 두며, 접근할 수 있을 때까지 그곳에 계정을 저장하지 않습니다.</translation>
    </message>
</context>
<context>
    <name>AccountSwitcherPopup</name>
    <message>
        <source>Add account</source>
        <translation>계정 추가</translation>
    </message>
</context>
<context>
    <name>AccountView</name>
    <message>
        <source>Account details</source>
        <translation>계정 세부정보</translation>
    </message>
    <message>
        <source>The account %1 could not be deleted: %2</source>
        <translation>계정 &quot;%1&quot;을(를) 삭제하지 못했습니다: %2</translation>
    </message>
</context>
<context>
    <name>ActionBarContent</name>
    <message>
        <source>Add account</source>
        <translation>계정 추가</translation>
    </message>
    <message>
        <source>Browse content</source>
        <translation>콘텐츠 둘러보기</translation>
    </message>
    <message>
        <source>New instance</source>
        <translation>새 인스턴스</translation>
    </message>
</context>
<context>
    <name>ActivityBand</name>
    <message>
        <source>Less</source>
        <translation>적음</translation>
    </message>
    <message>
        <source>More</source>
        <translation>많음</translation>
    </message>
    <message numerus="yes">
        <source>Launched this account %n times in the past year</source>
        <translation>
            <numerusform>지난 1년간 이 계정으로 %n회 실행했습니다</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AddAccountDialog</name>
    <message>
        <source>Sign in</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Microsoft</source>
        <translation>Microsoft</translation>
    </message>
    <message>
        <source>External</source>
        <translation>외부</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>오프라인</translation>
    </message>
</context>
<context>
    <name>AnotherCopyWindow</name>
    <message>
        <source>Another copy of Pelmo Launcher is running on the data folder %1. Close it before you start the launcher again.</source>
        <translation>다른 Pelmo Launcher가 데이터 폴더 %1에서 실행 중입니다. 런처를 다시 시작하기 전에 먼저 닫으세요.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>BrokenInstance</name>
    <message>
        <source>“%1” cannot be launched or set up: its instance.toml does not load. %2 Open its folder to mend the file, or delete the instance.</source>
        <translation>&quot;%1&quot;을(를) 실행하거나 설정할 수 없습니다: instance.toml을 불러올 수 없습니다. %2 폴더를 열어 파일을 고치거나 인스턴스를 삭제하세요.</translation>
    </message>
</context>
<context>
    <name>BrowserSignInPanel</name>
    <message>
        <source>Clicking &quot;Log in&quot; opens your browser to sign in. You can also </source>
        <translation>&quot;로그인&quot;을 클릭하면 브라우저가 열리고 로그인할 수 있습니다. </translation>
    </message>
    <message>
        <source>copy the link</source>
        <translation>링크를 복사</translation>
    </message>
    <message>
        <source> and paste it into the browser. To finish signing in on another device, </source>
        <translation>하여 브라우저에 붙여 넣을 수도 있습니다. 다른 기기에서 로그인을 완료하려면 대신 </translation>
    </message>
    <message>
        <source>use a device code</source>
        <translation>디바이스 코드 사용</translation>
    </message>
    <message>
        <source> instead.</source>
        <translation>을 선택하세요.</translation>
    </message>
    <message>
        <source>Login link:</source>
        <translation>로그인 링크:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>로그인</translation>
    </message>
</context>
<context>
    <name>CancelLaunchButton</name>
    <message>
        <source>Cancel launch</source>
        <translation>실행 취소</translation>
    </message>
</context>
<context>
    <name>CapeSection</name>
    <message>
        <source>Select cape</source>
        <translation>망토 선택</translation>
    </message>
    <message>
        <source>The cape could not be changed: %1</source>
        <translation>망토를 변경하지 못했습니다: %1</translation>
    </message>
</context>
<context>
    <name>CapeTile</name>
    <message>
        <source>No cape</source>
        <translation>망토 없음</translation>
    </message>
</context>
<context>
    <name>CommandPalette</name>
    <message>
        <source>Launch instance</source>
        <translation>인스턴스 실행</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>명령</translation>
    </message>
    <message>
        <source>Search on CurseForge</source>
        <translation>CurseForge에서 검색</translation>
    </message>
    <message>
        <source>Search on Modrinth</source>
        <translation>Modrinth에서 검색</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Switch to</source>
        <translation>전환</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Launch</source>
        <comment>start the game</comment>
        <translation>실행</translation>
    </message>
</context>
<context>
    <name>CommonTexts</name>
    <message>
        <source>[Disabled] </source>
        <translation>[비활성화됨] </translation>
    </message>
</context>
<context>
    <name>ConnectionProblemPanel</name>
    <message>
        <source>Connection problem (%1): %2</source>
        <translation>연결 문제(%1): %2</translation>
    </message>
    <message>
        <source>Something went wrong with the connection. Please start over.</source>
        <translation>연결 중에 문제가 발생했습니다. 처음부터 다시 시작하세요.</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>다시 시작</translation>
    </message>
</context>
<context>
    <name>ContentBrowsePage</name>
    <message>
        <source>No results match the current filter</source>
        <translation>현재 필터와 일치하는 결과가 없습니다</translation>
    </message>
    <message>
        <source>Try adjusting keywords or filters and search again</source>
        <translation>키워드나 필터를 조정한 후 다시 검색해 보세요</translation>
    </message>
</context>
<context>
    <name>ContentDetailsPage</name>
    <message>
        <source>Mod info</source>
        <translation>모드 정보</translation>
    </message>
    <message>
        <source>Resource pack info</source>
        <translation>리소스 팩 정보</translation>
    </message>
    <message>
        <source>Modpack info</source>
        <translation>모드팩 정보</translation>
    </message>
</context>
<context>
    <name>ContentDetailsPanel</name>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Download</source>
        <comment>download the project</comment>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>The modpack was saved to %1</source>
        <translation>모드팩을 %1에 저장했습니다</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>폴더에서 보기</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>즐겨찾기</translation>
    </message>
</context>
<context>
    <name>ContentFilterBar</name>
    <message>
        <source>Previous versions</source>
        <translation>이전 버전</translation>
    </message>
    <message>
        <source>Next versions</source>
        <translation>다음 버전</translation>
    </message>
</context>
<context>
    <name>ContentItemRow</name>
    <message>
        <source>Play %1</source>
        <comment>start the game in this world</comment>
        <translation>%1 플레이</translation>
    </message>
    <message>
        <source>%1 in favorites</source>
        <translation>%1 즐겨찾기</translation>
    </message>
    <message>
        <source>Show %1 in folder</source>
        <translation>폴더에서 %1 보기</translation>
    </message>
    <message>
        <source>Open web page of %1</source>
        <translation>%1 웹 페이지 열기</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 제거</translation>
    </message>
</context>
<context>
    <name>ContentLabels</name>
    <message>
        <source>Loader</source>
        <translation>로더</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>카테고리</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>즐겨찾기</translation>
    </message>
    <message>
        <source>Search mods...</source>
        <translation>모드 검색...</translation>
    </message>
    <message>
        <source>Search resource packs...</source>
        <translation>리소스 팩 검색...</translation>
    </message>
    <message>
        <source>Search modpacks...</source>
        <translation>모드팩 검색...</translation>
    </message>
    <message>
        <source>Adventure &amp; RPG</source>
        <comment>mods category</comment>
        <translation>모험 &amp; RPG</translation>
    </message>
    <message>
        <source>Adventure &amp; RPG</source>
        <comment>modpack category</comment>
        <translation>모험 &amp; RPG</translation>
    </message>
    <message>
        <source>Lightweight</source>
        <comment>CurseForge modpack category</comment>
        <translation>경량</translation>
    </message>
    <message>
        <source>Lightweight</source>
        <comment>Modrinth modpack category</comment>
        <translation>경량</translation>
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
        <translation>키친 싱크</translation>
    </message>
    <message>
        <source>FTB Modpacks</source>
        <translation>FTB 모드팩</translation>
    </message>
    <message>
        <source>Utility &amp; QoL</source>
        <translation>유틸리티 &amp; 편의 기능</translation>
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
        <translation>방어구, 도구 &amp; 무기</translation>
    </message>
    <message>
        <source>Bug Fixes</source>
        <translation>버그 수정</translation>
    </message>
    <message>
        <source>Cosmetic</source>
        <translation>꾸미기</translation>
    </message>
    <message>
        <source>Library &amp; API</source>
        <translation>라이브러리 &amp; API</translation>
    </message>
    <message>
        <source>Magic</source>
        <translation>마법</translation>
    </message>
    <message>
        <source>Maps &amp; Info</source>
        <translation>지도 &amp; 정보</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>음식</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>성능</translation>
    </message>
    <message>
        <source>Redstone</source>
        <translation>레드스톤</translation>
    </message>
    <message>
        <source>Server Utility</source>
        <translation>서버 유틸리티</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Technology</source>
        <translation>기술</translation>
    </message>
    <message>
        <source>World Generation</source>
        <translation>월드 생성</translation>
    </message>
    <message>
        <source>Adventure</source>
        <translation>어드벤처</translation>
    </message>
    <message>
        <source>Cursed</source>
        <translation>저주받은</translation>
    </message>
    <message>
        <source>Decoration</source>
        <translation>장식</translation>
    </message>
    <message>
        <source>Economy</source>
        <translation>경제</translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation>장비</translation>
    </message>
    <message>
        <source>Game Mechanics</source>
        <translation>게임 메커니즘</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>라이브러리</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>관리</translation>
    </message>
    <message>
        <source>Minigame</source>
        <translation>미니게임</translation>
    </message>
    <message>
        <source>Mobs</source>
        <translation>몹</translation>
    </message>
    <message>
        <source>Optimization</source>
        <translation>최적화</translation>
    </message>
    <message>
        <source>Social</source>
        <translation>소셜</translation>
    </message>
    <message>
        <source>Transportation</source>
        <translation>운송</translation>
    </message>
    <message>
        <source>Utility</source>
        <translation>유틸리티</translation>
    </message>
    <message>
        <source>Animated</source>
        <translation>애니메이션</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>블록</translation>
    </message>
    <message>
        <source>Crafted</source>
        <translation>수작업</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>환경</translation>
    </message>
    <message>
        <source>Gameplay</source>
        <translation>게임플레이</translation>
    </message>
    <message>
        <source>GUI</source>
        <translation>GUI</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>아이템</translation>
    </message>
    <message>
        <source>Mod Support</source>
        <translation>모드 지원</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>모던</translation>
    </message>
    <message>
        <source>Photorealistic</source>
        <translation>사실적</translation>
    </message>
    <message>
        <source>Semi-Realistic</source>
        <translation>반사실적</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>심플</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>사운드</translation>
    </message>
    <message>
        <source>Themed</source>
        <translation>테마</translation>
    </message>
    <message>
        <source>Traditional</source>
        <translation>전통</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>날씨</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>애니메이션</translation>
    </message>
    <message>
        <source>Cartoon</source>
        <translation>카툰</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>클래식</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>다크</translation>
    </message>
    <message>
        <source>Medieval</source>
        <translation>중세</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>Pixel Art</source>
        <translation>픽셀 아트</translation>
    </message>
    <message>
        <source>Combat PvP</source>
        <translation>전투 PvP</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>전문가</translation>
    </message>
    <message>
        <source>Exploration</source>
        <translation>탐험</translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation>초대형</translation>
    </message>
    <message>
        <source>Hardcore</source>
        <translation>하드코어</translation>
    </message>
    <message>
        <source>Horror</source>
        <translation>공포</translation>
    </message>
    <message>
        <source>Map-Based</source>
        <translation>맵 기반</translation>
    </message>
    <message>
        <source>Multiplayer</source>
        <translation>멀티플레이</translation>
    </message>
    <message>
        <source>Quests</source>
        <translation>퀘스트</translation>
    </message>
    <message>
        <source>Sci-Fi</source>
        <translation>SF</translation>
    </message>
    <message>
        <source>Skyblock</source>
        <translation>스카이블록</translation>
    </message>
    <message>
        <source>Challenging</source>
        <translation>고난도</translation>
    </message>
    <message>
        <source>Combat</source>
        <translation>전투</translation>
    </message>
</context>
<context>
    <name>ContentPager</name>
    <message>
        <source>Previous page</source>
        <translation>이전 페이지</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>다음 페이지</translation>
    </message>
</context>
<context>
    <name>ContentSearchPane</name>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
</context>
<context>
    <name>ContentSourceIcon</name>
    <message>
        <source>Installed</source>
        <translation>설치됨</translation>
    </message>
</context>
<context>
    <name>CopyableText</name>
    <message>
        <source>Copied!</source>
        <translation>복사됨!</translation>
    </message>
</context>
<context>
    <name>CreateInstance</name>
    <message>
        <source>Unnamed instance</source>
        <translation>이름 없는 인스턴스</translation>
    </message>
</context>
<context>
    <name>CreateInstanceDialog</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Select a Minecraft version first</source>
        <translation>먼저 Minecraft 버전을 선택하세요</translation>
    </message>
    <message>
        <source>Click to select a mod loader version</source>
        <translation>클릭하여 모드 로더 버전 선택</translation>
    </message>
    <message>
        <source>Selected %1</source>
        <translation>%1 선택됨</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Set background image</source>
        <translation>배경 이미지 설정</translation>
    </message>
    <message>
        <source>Remove image</source>
        <translation>이미지 제거</translation>
    </message>
    <message>
        <source>Use instance background as launcher background</source>
        <translation>인스턴스 배경을 런처 배경으로 사용</translation>
    </message>
    <message>
        <source>Version settings</source>
        <translation>버전 설정</translation>
    </message>
    <message>
        <source>Mod loader</source>
        <translation>모드 로더</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Loader version</source>
        <translation>로더 버전</translation>
    </message>
    <message>
        <source>Creating...</source>
        <translation>생성하는 중...</translation>
    </message>
    <message>
        <source>Create instance</source>
        <translation>인스턴스 생성</translation>
    </message>
    <message>
        <source>Could not create the instance: %1</source>
        <translation>인스턴스를 만들 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
</context>
<context>
    <name>CreateInstanceHost</name>
    <message>
        <source>Select Minecraft version</source>
        <translation>Minecraft 버전 선택</translation>
    </message>
    <message>
        <source>Select mod loader</source>
        <translation>모드 로더 선택</translation>
    </message>
    <message>
        <source>Create new instance</source>
        <translation>새 인스턴스 만들기</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
</context>
<context>
    <name>DataFolderLock</name>
    <message>
        <source>Two copies of Pelmo Launcher are no longer prevented from using the data folder %1 at once: its lock file %2 cannot be used (%3), nor its stand-in %4 (%5).</source>
        <translation>두 개의 Pelmo Launcher가 데이터 폴더 %1에서 동시에 실행되는 것을 더 이상 막을 수 없습니다. 잠금 파일(%2)을 사용할 수 없고(%3), 그 대체 잠금(%4)도 사용할 수 없습니다(%5).</translation>
    </message>
</context>
<context>
    <name>DataNotice</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>DeleteInstanceDialog</name>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>삭제 확인</translation>
    </message>
    <message>
        <source>Confirm reset</source>
        <translation>초기화 확인</translation>
    </message>
</context>
<context>
    <name>DesktopPrograms</name>
    <message>
        <source>Nothing could be opened: %1 is not installed.</source>
        <translation>아무것도 열 수 없습니다: %1이(가) 설치되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>Nothing could be opened: %1 reported an error.</source>
        <translation>아무것도 열 수 없습니다: %1에서 오류를 보고했습니다.</translation>
    </message>
</context>
<context>
    <name>DeviceCodePanel</name>
    <message>
        <source>%1 min %2 sec</source>
        <translation>%1분 %2초</translation>
    </message>
    <message>
        <source>Open a web page on any device — </source>
        <translation>아무 기기에서나 웹 페이지 </translation>
    </message>
    <message>
        <source>, enter the device code below and sign in. It expires in %1.</source>
        <translation>에 접속한 뒤 아래 디바이스 코드를 입력하고 로그인하세요. 이 코드는 %1 후에 만료됩니다.</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>여기를 클릭</translation>
    </message>
    <message>
        <source> to sign in with your browser instead.</source>
        <translation>하면 대신 브라우저로 로그인할 수 있습니다.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <comment>time left</comment>
        <translation>%1초</translation>
    </message>
</context>
<context>
    <name>DialogLayer</name>
    <message>
        <source>To launch the game, you must have added at least one account</source>
        <translation>게임을 실행하려면 계정을 하나 이상 추가해야 합니다</translation>
    </message>
    <message>
        <source>To launch the game, you must have added at least one Microsoft account</source>
        <translation>게임을 실행하려면 Microsoft 계정을 하나 이상 추가해야 합니다</translation>
    </message>
    <message>
        <source>Failed to refresh the account. Check your network connection and try again, or log in to the account again</source>
        <translation>계정을 새로 고치지 못했습니다. 네트워크 연결을 확인한 후 다시 시도하거나 계정에 다시 로그인하세요</translation>
    </message>
    <message>
        <source>Could not find a suitable Java runtime</source>
        <translation>적합한 Java 런타임을 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>You can set one manually in the instance settings</source>
        <translation>인스턴스 설정에서 직접 지정할 수 있습니다</translation>
    </message>
    <message>
        <source>是否确认删除存档「%1」？</source>
        <translation>월드 &quot;%1&quot;을(를) 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>存档文件夹将永久删除，这是最后的反悔机会</source>
        <translation>월드 폴더가 영구적으로 삭제됩니다. 되돌릴 수 있는 마지막 기회입니다</translation>
    </message>
    <message>
        <source>稍等一下...</source>
        <translation>잠깐만요...</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>삭제 확인</translation>
    </message>
    <message>
        <source>Delete the account「%1」?</source>
        <translation>계정 &quot;%1&quot;을(를) 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>The locally stored credentials will be removed. The account itself is not affected</source>
        <translation>로컬에 저장된 인증 정보가 삭제됩니다. 계정 자체에는 영향이 없습니다</translation>
    </message>
    <message>
        <source>Wait a moment…</source>
        <translation>잠깐만요…</translation>
    </message>
    <message>
        <source>Confirm delete</source>
        <translation>삭제 확인</translation>
    </message>
    <message>
        <source>正在进行的任务将被中止，你确定要退出吗？</source>
        <translation>진행 중인 작업이 중단됩니다. 정말 종료하시겠습니까?</translation>
    </message>
    <message>
        <source>最后的反悔机会</source>
        <translation>마지막 확인</translation>
    </message>
    <message>
        <source>让我出去！</source>
        <translation>나가게 해 주세요!</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>다시 시작해야 합니다</translation>
    </message>
    <message>
        <source>The launcher must restart before the new storage location is used.</source>
        <translation>새 저장 위치를 사용하려면 런처를 다시 시작해야 합니다.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>지금 다시 시작</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>&quot;%1&quot;을(를) 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>The file will be deleted permanently — this is your last chance to change your mind</source>
        <translation>파일이 영구적으로 삭제됩니다. 되돌릴 수 있는 마지막 기회입니다</translation>
    </message>
    <message>
        <source>Could not delete: %1</source>
        <translation>삭제하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>The launcher must restart before the new storage location %1 is used.</source>
        <translation>새 저장 위치 %1을(를) 사용하려면 런처를 다시 시작해야 합니다.</translation>
    </message>
</context>
<context>
    <name>DownloadDescriptionPage</name>
    <message>
        <source>Download the Pelmo Ravlet extension</source>
        <translation>Pelmo Ravlet 확장 프로그램 다운로드</translation>
    </message>
    <message>
        <source>The Pelmo Ravlet extension is built on EasyTier and implements the Scaffolding protocol, so it can play together with many other launchers, HMCL included.</source>
        <translation>Pelmo Ravlet 확장 프로그램은 EasyTier를 기반으로 Scaffolding 프로토콜을 구현하므로 HMCL을 비롯한 여러 런처와 함께 플레이할 수 있습니다.</translation>
    </message>
    <message>
        <source>Pelmo Ravlet only uses P2P connections. Once the room is up, its members connect to each other directly; no third-party server relays your traffic. How well it works depends on the network conditions of everyone taking part.</source>
        <translation>Pelmo Ravlet은 P2P 연결만 사용합니다. 방이 만들어지면 구성원끼리 직접 연결되며, 제3자 서버가 트래픽을 중계하지 않습니다. 연결 품질은 참여하는 모든 사람의 네트워크 환경에 따라 달라집니다.</translation>
    </message>
    <message>
        <source>Please note that you must strictly obey all laws and regulations of your country and region throughout the whole multiplayer session.</source>
        <translation>멀티플레이하는 동안에는 항상 거주하는 국가와 지역의 모든 법률 및 규정을 엄격히 준수해야 합니다.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Start download</source>
        <translation>다운로드 시작</translation>
    </message>
    <message>
        <source>Rooms are not available in this build</source>
        <translation>이 빌드에서는 방을 사용할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>DownloadProgressPage</name>
    <message>
        <source>Stop download</source>
        <translation>다운로드 중지</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>다시 시도</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Could not reach the server.</source>
        <translation>서버에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>The server answered with an error.</source>
        <translation>서버가 오류로 응답했습니다.</translation>
    </message>
    <message>
        <source>The server&apos;s reply could not be read.</source>
        <translation>서버의 응답을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>A download failed.</source>
        <translation>다운로드에 실패했습니다.</translation>
    </message>
    <message>
        <source>Another installation or launch is still running.</source>
        <translation>다른 설치 또는 실행이 아직 진행 중입니다.</translation>
    </message>
    <message>
        <source>A file could not be read or written.</source>
        <translation>파일을 읽거나 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>디스크가 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>No suitable Java runtime was found.</source>
        <translation>적합한 Java 런타임을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>The mod loader could not be installed.</source>
        <translation>모드 로더를 설치할 수 없습니다.</translation>
    </message>
    <message>
        <source>The instance&apos;s files are damaged or incomplete.</source>
        <translation>인스턴스 파일이 손상되었거나 불완전합니다.</translation>
    </message>
    <message>
        <source>The instance no longer exists.</source>
        <translation>인스턴스가 더 이상 존재하지 않습니다.</translation>
    </message>
    <message>
        <source>The account&apos;s sign-in could not be renewed.</source>
        <translation>계정 로그인을 갱신할 수 없습니다.</translation>
    </message>
    <message>
        <source>The launch was cancelled.</source>
        <translation>실행이 취소되었습니다.</translation>
    </message>
    <message>
        <source>The world map could not be drawn.</source>
        <translation>월드 맵을 그릴 수 없습니다.</translation>
    </message>
    <message>
        <source>Something went wrong.</source>
        <translation>문제가 발생했습니다.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The sign-in was declined.</source>
        <translation>로그인이 거부되었습니다.</translation>
    </message>
    <message>
        <source>The sign-in code has expired or is not valid. Try again.</source>
        <translation>로그인 코드가 만료되었거나 유효하지 않습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>This profile is no longer available.</source>
        <translation>이 프로필은 더 이상 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>No version of this project suits the instance.</source>
        <translation>이 프로젝트에는 인스턴스에 맞는 버전이 없습니다.</translation>
    </message>
    <message>
        <source>This file could not be read.</source>
        <translation>이 파일을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The stored accounts file could not be read or written.</source>
        <translation>저장된 계정 파일을 읽거나 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>A web address is not valid.</source>
        <translation>웹 주소가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>The request was cancelled.</source>
        <translation>요청이 취소되었습니다.</translation>
    </message>
    <message>
        <source>This project could not be found.</source>
        <translation>이 프로젝트를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>An archive could not be unpacked.</source>
        <translation>압축 파일을 풀 수 없습니다.</translation>
    </message>
    <message>
        <source>This game version is not in the version list.</source>
        <translation>이 게임 버전은 버전 목록에 없습니다.</translation>
    </message>
    <message>
        <source>The game could not be installed.</source>
        <translation>게임을 설치할 수 없습니다.</translation>
    </message>
    <message>
        <source>The installation stopped before it finished.</source>
        <translation>설치가 끝나기 전에 중단되었습니다.</translation>
    </message>
    <message>
        <source>The game could not be started.</source>
        <translation>게임을 실행할 수 없습니다.</translation>
    </message>
    <message>
        <source>The launch stopped before it finished.</source>
        <translation>실행이 끝나기 전에 중단되었습니다.</translation>
    </message>
    <message>
        <source>Another sign-in is still running.</source>
        <translation>다른 로그인이 아직 진행 중입니다.</translation>
    </message>
    <message>
        <source>The sign-in stopped before it finished.</source>
        <translation>로그인이 끝나기 전에 중단되었습니다.</translation>
    </message>
    <message>
        <source>This account no longer exists.</source>
        <translation>이 계정은 더 이상 존재하지 않습니다.</translation>
    </message>
    <message>
        <source>The Pelmo Ravlet extension could not be loaded.</source>
        <translation>Pelmo Ravlet 확장 프로그램을 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>The Pelmo Ravlet extension reported an error.</source>
        <translation>Pelmo Ravlet 확장 프로그램이 오류를 보고했습니다.</translation>
    </message>
    <message>
        <source>The server stopped answering.</source>
        <translation>서버가 응답을 멈췄습니다.</translation>
    </message>
    <message>
        <source>The server took too long to answer.</source>
        <translation>서버가 응답하는 데 너무 오래 걸렸습니다.</translation>
    </message>
    <message>
        <source>The connection to the server was cut.</source>
        <translation>서버와의 연결이 끊어졌습니다.</translation>
    </message>
</context>
<context>
    <name>FailureNotice</name>
    <message>
        <source>Try again</source>
        <translation>다시 시도</translation>
    </message>
</context>
<context>
    <name>GameView</name>
    <message>
        <source>Unreadable</source>
        <translation>읽을 수 없음</translation>
    </message>
    <message>
        <source>Instance settings</source>
        <translation>인스턴스 설정</translation>
    </message>
    <message>
        <source>Saves</source>
        <translation>월드</translation>
    </message>
    <message>
        <source>Mods</source>
        <translation>모드</translation>
    </message>
    <message>
        <source>Resource Packs</source>
        <translation>리소스 팩</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>스크린샷</translation>
    </message>
    <message>
        <source>Modpacks</source>
        <translation>모드팩</translation>
    </message>
    <message>
        <source>Mod info</source>
        <translation>모드 정보</translation>
    </message>
    <message>
        <source>Resource pack info</source>
        <translation>리소스 팩 정보</translation>
    </message>
    <message>
        <source>Modpack info</source>
        <translation>모드팩 정보</translation>
    </message>
    <message>
        <source>Account details</source>
        <translation>계정 세부정보</translation>
    </message>
</context>
<context>
    <name>GlobeButton</name>
    <message>
        <source>Multiplayer</source>
        <translation>멀티플레이</translation>
    </message>
</context>
<context>
    <name>GuestRoomPage</name>
    <message>
        <source>Leave group</source>
        <translation>그룹 나가기</translation>
    </message>
</context>
<context>
    <name>HostBadge</name>
    <message>
        <source>Host</source>
        <translation>호스트</translation>
    </message>
</context>
<context>
    <name>HostRoomPage</name>
    <message>
        <source>Send the invite code below to your friends and remind them to enter it in the launcher to join the group.</source>
        <translation>아래 초대 코드를 친구에게 보내고, 런처에 입력해 그룹에 참여하도록 알려 주세요.</translation>
    </message>
    <message>
        <source>Invite code (click to copy)</source>
        <translation>초대 코드(클릭하여 복사)</translation>
    </message>
    <message>
        <source>Close connection</source>
        <translation>연결 종료</translation>
    </message>
</context>
<context>
    <name>InstalledVersionLabel</name>
    <message>
        <source>Installed: %1</source>
        <translation>설치됨: %1</translation>
    </message>
</context>
<context>
    <name>InstanceCard</name>
    <message>
        <source>Last played: </source>
        <translation>마지막 플레이: </translation>
    </message>
</context>
<context>
    <name>InstanceGroupHeader</name>
    <message>
        <source>Favorites</source>
        <translation>즐겨찾기</translation>
    </message>
    <message>
        <source>All instances</source>
        <translation>모든 인스턴스</translation>
    </message>
</context>
<context>
    <name>InstanceHeader</name>
    <message>
        <source>Repair game and launch</source>
        <translation>게임 복구 후 실행</translation>
    </message>
    <message>
        <source>no instance selected!</source>
        <translation>선택된 인스턴스가 없습니다!</translation>
    </message>
    <message>
        <source>Minecraft version</source>
        <translation>Minecraft 버전</translation>
    </message>
    <message>
        <source>version</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>Last played date</source>
        <translation>마지막 플레이 날짜</translation>
    </message>
    <message>
        <source>Play time</source>
        <translation>플레이 시간</translation>
    </message>
    <message>
        <source>Saves</source>
        <translation>월드</translation>
    </message>
    <message>
        <source>Mods</source>
        <translation>모드</translation>
    </message>
    <message>
        <source>Resource packs</source>
        <translation>리소스 팩</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>스크린샷</translation>
    </message>
    <message>
        <source>Launch</source>
        <comment>start the game</comment>
        <translation>실행</translation>
    </message>
    <message>
        <source>More launch options</source>
        <translation>추가 실행 옵션</translation>
    </message>
    <message>
        <source>Open instance folder</source>
        <translation>인스턴스 폴더 열기</translation>
    </message>
    <message>
        <source>Delete instance</source>
        <translation>인스턴스 삭제</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>즐겨찾기</translation>
    </message>
    <message>
        <source>Instance settings</source>
        <translation>인스턴스 설정</translation>
    </message>
</context>
<context>
    <name>InstanceListEmptyState</name>
    <message>
        <source>No matching instances</source>
        <translation>일치하는 인스턴스가 없습니다</translation>
    </message>
    <message>
        <source>Consider creating a new instance</source>
        <translation>새 인스턴스를 만들어 보세요</translation>
    </message>
</context>
<context>
    <name>InstanceListToolbar</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>Play time</source>
        <translation>플레이 시간</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>마지막 플레이</translation>
    </message>
    <message>
        <source>Ungrouped</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Mod loader</source>
        <translation>모드 로더</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>검색...</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>정렬</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>그룹</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
</context>
<context>
    <name>InstanceRemoval</name>
    <message>
        <source>The instance is removed for good; it does not go to the trash.</source>
        <translation>인스턴스는 영구적으로 삭제되며 휴지통으로 가지 않습니다.</translation>
    </message>
    <message>
        <source>The game data goes to the trash, from where it can be restored.</source>
        <translation>게임 데이터는 휴지통으로 이동하며, 거기서 복원할 수 있습니다.</translation>
    </message>
    <message>
        <source>There is no trash for this folder: the game data is removed for good.</source>
        <translation>이 폴더에는 휴지통이 없습니다. 게임 데이터는 영구적으로 삭제됩니다.</translation>
    </message>
    <message>
        <source>The launcher stopped before this instance was reset completely; part of its game data is left. Confirm to finish the reset.</source>
        <translation>이 인스턴스의 초기화가 끝나기 전에 런처가 멈췄습니다. 게임 데이터의 일부가 남아 있습니다. 확인하면 초기화를 마칩니다.</translation>
    </message>
    <message>
        <source>The launcher stopped before this instance was deleted completely; part of it is left. Confirm to finish the deletion.</source>
        <translation>이 인스턴스의 삭제가 끝나기 전에 런처가 멈췄습니다. 일부가 남아 있습니다. 확인하면 삭제를 마칩니다.</translation>
    </message>
    <message>
        <source>Moving %1 to the trash (%2 of %3)</source>
        <translation>%1을(를) 휴지통으로 이동 중 (%2/%3)</translation>
    </message>
    <message>
        <source>Removing %1 (%2 of %3). Entries removed so far: %4</source>
        <translation>%1 삭제 중 (%2/%3). 지금까지 삭제한 항목: %4</translation>
    </message>
    <message>
        <source>Left whole, as another disk or mount is there: %1.</source>
        <translation>다른 디스크나 마운트가 있어 그대로 두었습니다: %1.</translation>
    </message>
    <message>
        <source>Links removed, what they point to is kept: %1.</source>
        <translation>링크를 삭제했으며, 링크가 가리키는 대상은 유지됩니다: %1.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>중지되었습니다.</translation>
    </message>
    <message>
        <source>It did not finish (%1).</source>
        <translation>끝나지 않았습니다 (%1).</translation>
    </message>
    <message>
        <source>Entries moved to the trash: %1.</source>
        <translation>휴지통으로 이동한 항목: %1.</translation>
    </message>
    <message>
        <source>Entries removed: %1.</source>
        <translation>삭제한 항목: %1.</translation>
    </message>
    <message>
        <source>Still in the folder: %1.</source>
        <translation>폴더에 남은 항목: %1.</translation>
    </message>
    <message>
        <source>The instance %1 was deleted for good.</source>
        <translation>인스턴스 %1을(를) 영구적으로 삭제했습니다.</translation>
    </message>
    <message>
        <source>The game data of %1 was moved to the trash.</source>
        <translation>%1의 게임 데이터를 휴지통으로 이동했습니다.</translation>
    </message>
    <message>
        <source>The game data of %1 was removed for good.</source>
        <translation>%1의 게임 데이터를 영구적으로 삭제했습니다.</translation>
    </message>
    <message>
        <source>Stopping at the next entry…</source>
        <translation>다음 항목에서 중지합니다…</translation>
    </message>
    <message>
        <source>Partly removed: %1.</source>
        <translation>일부만 삭제된 항목: %1.</translation>
    </message>
    <message>
        <source>The instance %1 was a link to a folder elsewhere: only the link was removed, and the files it points to are kept.</source>
        <translation>인스턴스 %1은(는) 다른 곳에 있는 폴더를 가리키는 링크였습니다. 링크만 삭제했으며, 링크가 가리키는 파일은 유지됩니다.</translation>
    </message>
    <message>
        <source>游戏时间：</source>
        <translation>플레이 시간:</translation>
    </message>
    <message>
        <source>是否确认删除此实例？实例下存档、资源包、Mod 等文件也将永久丢失 (真的很久！)</source>
        <translation>이 인스턴스를 삭제하시겠습니까? 인스턴스 안의 월드, 리소스 팩, 모드 등의 파일도 영구적으로 사라집니다(정말 영원히요!)</translation>
    </message>
    <message>
        <source>The launcher stopped as it was about to reset this instance; nothing was removed. Confirm to reset it.</source>
        <translation>이 인스턴스를 초기화하려던 참에 런처가 멈췄습니다. 아무것도 삭제되지 않았습니다. 확인하면 초기화합니다.</translation>
    </message>
    <message>
        <source>The launcher stopped as it was about to delete this instance; nothing was removed. Confirm to delete it.</source>
        <translation>이 인스턴스를 삭제하려던 참에 런처가 멈췄습니다. 아무것도 삭제되지 않았습니다. 확인하면 삭제합니다.</translation>
    </message>
    <message>
        <source>The launcher cannot keep a record of this in its data folder (%1): if it is cut short, the next start will not know. Confirm to go on all the same.</source>
        <translation>런처가 데이터 폴더에 이 작업의 기록을 남길 수 없습니다(%1). 도중에 중단되면 다음 시작 때 알 수 없습니다. 그래도 계속하려면 확인하세요.</translation>
    </message>
</context>
<context>
    <name>InstanceSettingsHeaderCard</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
</context>
<context>
    <name>InstanceSettingsOverlay</name>
    <message>
        <source>Instance settings</source>
        <translation>인스턴스 설정</translation>
    </message>
    <message>
        <source>The settings of the instance %1 could not be saved (%2). Your changes are kept, and the launcher tries again.</source>
        <translation>인스턴스 %1의 설정을 저장하지 못했습니다(%2). 변경 사항은 유지되며 런처가 다시 시도합니다.</translation>
    </message>
</context>
<context>
    <name>InstanceSummaryCard</name>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
</context>
<context>
    <name>InviteCodeField</name>
    <message>
        <source>Copied!</source>
        <translation>복사됨!</translation>
    </message>
</context>
<context>
    <name>InviteCodePage</name>
    <message>
        <source>Enter the invite code your friend sent you to connect</source>
        <translation>친구가 보낸 초대 코드를 입력해 연결하세요</translation>
    </message>
    <message>
        <source>Invite code format: U/BBBB-AAAA-KKKK-AAAA</source>
        <translation>초대 코드 형식: U/BBBB-AAAA-KKKK-AAAA</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>참여</translation>
    </message>
    <message>
        <source>Invite code</source>
        <translation>초대 코드</translation>
    </message>
</context>
<context>
    <name>JavaRuntimeEmptyRow</name>
    <message>
        <source>No installed Java runtimes detected</source>
        <translation>설치된 Java 런타임이 감지되지 않았습니다</translation>
    </message>
    <message>
        <source>After enabling &quot;Auto-install Java runtime&quot;, Pelmo Launcher will automatically download the required Java from Mojang servers</source>
        <translation>&quot;Java 런타임 자동 설치&quot;를 활성화하면 Pelmo Launcher가 필요한 Java를 Mojang 서버에서 자동으로 다운로드합니다</translation>
    </message>
</context>
<context>
    <name>JavaRuntimeErrorRow</name>
    <message>
        <source>Scan failed</source>
        <translation>검색 실패</translation>
    </message>
</context>
<context>
    <name>JavaScanRow</name>
    <message>
        <source>Scanning for installed Java runtimes</source>
        <translation>설치된 Java 런타임을 검색하는 중</translation>
    </message>
</context>
<context>
    <name>JoiningPage</name>
    <message>
        <source>Trying to join the group...</source>
        <translation>그룹에 참여하는 중...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>LanScanPage</name>
    <message>
        <source>Start the game, open a single-player save and press ESC, then choose &quot;Open to LAN&quot;.</source>
        <translation>게임을 시작하고 싱글플레이 월드를 연 다음 ESC 키를 눌러 &quot;LAN에 열기&quot;를 선택하세요.</translation>
    </message>
    <message>
        <source>The room code appears once a Minecraft world has been found.</source>
        <translation>Minecraft 월드를 찾으면 방 코드가 표시됩니다.</translation>
    </message>
    <message>
        <source>Scanning for LAN worlds...</source>
        <translation>LAN 월드를 검색하는 중...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>LaunchView</name>
    <message>
        <source>Auth service</source>
        <translation>인증 서비스</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>프로필 이름</translation>
    </message>
    <message>
        <source>Preparing download</source>
        <translation>다운로드 준비 중</translation>
    </message>
    <message>
        <source>Refreshing account</source>
        <translation>계정을 새로 고치는 중</translation>
    </message>
    <message>
        <source>Verifying game files</source>
        <translation>게임 파일을 검증하는 중</translation>
    </message>
    <message>
        <source>Downloading game files %1 / %2</source>
        <translation>게임 파일 다운로드 중 %1 / %2</translation>
    </message>
    <message>
        <source>Checking Java runtime</source>
        <translation>Java 런타임 확인 중</translation>
    </message>
    <message>
        <source>Downloading Java %1/%2</source>
        <translation>Java 다운로드 중 %1/%2</translation>
    </message>
    <message>
        <source>Installing %1</source>
        <translation>%1 설치 중</translation>
    </message>
    <message>
        <source>Downloading %1 installer</source>
        <translation>%1 설치 프로그램 다운로드 중</translation>
    </message>
    <message>
        <source>Downloading dependencies</source>
        <translation>종속성 다운로드 중</translation>
    </message>
    <message>
        <source>Running %1 installer: %2</source>
        <translation>%1 설치 프로그램 실행 중: %2</translation>
    </message>
    <message>
        <source>Preparing to launch</source>
        <translation>실행 준비 중</translation>
    </message>
    <message>
        <source>Generating launch script</source>
        <translation>실행 스크립트 생성 중</translation>
    </message>
    <message>
        <source>Waiting for game process to start</source>
        <translation>게임 프로세스가 시작되기를 기다리는 중</translation>
    </message>
    <message>
        <source>Game started</source>
        <translation>게임이 시작되었습니다</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>준비 중</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Search or type a command…</source>
        <translation>검색하거나 명령 입력…</translation>
    </message>
</context>
<context>
    <name>MicrosoftErrorPanel</name>
    <message>
        <source>Login failed: %1</source>
        <translation>로그인 실패: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>MicrosoftProgressPanel</name>
    <message>
        <source>Preparing to log in</source>
        <translation>로그인 준비 중</translation>
    </message>
    <message>
        <source>Requesting a device code</source>
        <translation>디바이스 코드 요청 중</translation>
    </message>
    <message>
        <source>Getting the access token</source>
        <translation>액세스 토큰을 가져오는 중</translation>
    </message>
    <message>
        <source>Signing in to Xbox</source>
        <translation>Xbox에 로그인하는 중</translation>
    </message>
    <message>
        <source>Verifying XSTS</source>
        <translation>XSTS 확인 중</translation>
    </message>
    <message>
        <source>Getting the Minecraft access token</source>
        <translation>Minecraft 액세스 토큰을 가져오는 중</translation>
    </message>
    <message>
        <source>Getting the game profile</source>
        <translation>게임 프로필을 가져오는 중</translation>
    </message>
    <message>
        <source>Saving the account</source>
        <translation>계정 저장 중</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>ModLoaderChooser</name>
    <message>
        <source>No versions of this loader for this Minecraft version</source>
        <translation>이 Minecraft 버전에 맞는 이 로더의 버전이 없습니다</translation>
    </message>
</context>
<context>
    <name>ModpacksPage</name>
    <message>
        <source>Modpacks</source>
        <translation>모드팩</translation>
    </message>
</context>
<context>
    <name>ModsPage</name>
    <message>
        <source>Mods</source>
        <translation>모드</translation>
    </message>
    <message>
        <source>Consider downloading some mods from the internet</source>
        <translation>인터넷에서 모드를 다운로드해 보세요</translation>
    </message>
</context>
<context>
    <name>MonthLabel</name>
    <message>
        <source>%1月</source>
        <extracomment>A month above the heat map; %1 is its number (3 for March).</extracomment>
        <translation>%1월</translation>
    </message>
</context>
<context>
    <name>Multiplayer</name>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Hide window (connection stays open)</source>
        <translation>창 숨기기(연결은 유지됨)</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>완료!</translation>
    </message>
    <message>
        <source>Downloading the Pelmo Ravlet extension</source>
        <translation>Pelmo Ravlet 확장 프로그램을 다운로드하는 중</translation>
    </message>
    <message>
        <source>Preparing to download the Pelmo Ravlet extension</source>
        <translation>Pelmo Ravlet 확장 프로그램 다운로드 준비 중</translation>
    </message>
    <message>
        <source>The Pelmo Ravlet extension could not be downloaded</source>
        <translation>Pelmo Ravlet 확장 프로그램을 다운로드하지 못했습니다</translation>
    </message>
</context>
<context>
    <name>MultiplayerFrame</name>
    <message>
        <source>Multiplayer</source>
        <translation>멀티플레이</translation>
    </message>
</context>
<context>
    <name>MusicPanel</name>
    <message>
        <source>No music</source>
        <translation>음악 없음</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>셔플</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>반복</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Open music folder</source>
        <translation>음악 폴더 열기</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>재생 목록</translation>
    </message>
</context>
<context>
    <name>NoAccountButton</name>
    <message>
        <source>Not logged in</source>
        <translation>로그인하지 않음</translation>
    </message>
</context>
<context>
    <name>NoAccountCard</name>
    <message>
        <source>Add account</source>
        <translation>계정 추가</translation>
    </message>
    <message>
        <source>No account selected</source>
        <translation>선택된 계정 없음</translation>
    </message>
</context>
<context>
    <name>NoCapesText</name>
    <message>
        <source>No capes available</source>
        <translation>사용 가능한 망토가 없습니다</translation>
    </message>
</context>
<context>
    <name>NoLaunchesText</name>
    <message>
        <source>No launches recorded yet</source>
        <translation>아직 실행 기록이 없습니다</translation>
    </message>
</context>
<context>
    <name>NoticeDialog</name>
    <message>
        <source>Cancel launch</source>
        <translation>실행 취소</translation>
    </message>
</context>
<context>
    <name>OfflineProfileForm</name>
    <message>
        <source>Log in without any auth service. Skins are usually invisible in multiplayer, and servers with online-mode enabled will not let you join.</source>
        <translation>인증 서비스 없이 로그인합니다. 멀티플레이에서는 보통 스킨이 보이지 않으며, 온라인 모드가 켜진 서버에는 접속할 수 없습니다.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Enable advanced settings</source>
        <translation>고급 설정 사용</translation>
    </message>
    <message>
        <source>UUID</source>
        <translation>UUID</translation>
    </message>
    <message>
        <source>The UUID you entered is not valid</source>
        <translation>입력한 UUID가 올바르지 않습니다</translation>
    </message>
    <message>
        <source>The unique identifier of a Minecraft player</source>
        <translation>Minecraft 플레이어의 고유 식별자</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Create offline profile</source>
        <translation>오프라인 프로필 만들기</translation>
    </message>
    <message>
        <source>The profile could not be saved: %1</source>
        <translation>프로필을 저장하지 못했습니다: %1</translation>
    </message>
</context>
<context>
    <name>OptionRows</name>
    <message>
        <source>Launch options</source>
        <translation>실행 옵션</translation>
    </message>
    <message>
        <source>Quit launcher after launching game</source>
        <translation>게임 실행 후 런처 종료</translation>
    </message>
    <message>
        <source>The launcher will not attempt to verify or repair game files before launching</source>
        <translation>활성화하면 게임 실행 전에 게임 파일을 검증하거나 복구하지 않습니다</translation>
    </message>
    <message>
        <source>Set background image</source>
        <translation>배경 이미지 설정</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Remove image</source>
        <translation>이미지 제거</translation>
    </message>
    <message>
        <source>Background image darkness</source>
        <translation>배경 이미지 어둡기</translation>
    </message>
    <message>
        <source>Use instance background as launcher background</source>
        <translation>인스턴스 배경을 런처 배경으로 사용</translation>
    </message>
    <message>
        <source>Selected %1</source>
        <translation>%1 선택됨</translation>
    </message>
    <message>
        <source>Enable instance-specific settings</source>
        <translation>인스턴스별 설정 사용</translation>
    </message>
    <message>
        <source>Window size</source>
        <translation>창 크기</translation>
    </message>
    <message>
        <source>Initial game window size</source>
        <translation>게임 창의 초기 크기</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>Skip game file check</source>
        <translation>게임 파일 검사 건너뛰기</translation>
    </message>
    <message>
        <source>Auto-allocate memory</source>
        <translation>메모리 자동 할당</translation>
    </message>
    <message>
        <source>Manual memory allocation</source>
        <translation>메모리 수동 할당</translation>
    </message>
    <message>
        <source>Manually set the maximum Java heap size. Takes effect when auto-allocation is disabled</source>
        <translation>Java 최대 힙 크기를 직접 설정합니다. 자동 할당이 꺼져 있을 때 적용됩니다</translation>
    </message>
    <message>
        <source>Advanced launch options</source>
        <translation>고급 실행 옵션</translation>
    </message>
    <message>
        <source>Java garbage collector</source>
        <translation>Java 가비지 컬렉터</translation>
    </message>
    <message>
        <source>Extra JVM arguments</source>
        <translation>추가 JVM 인수</translation>
    </message>
    <message>
        <source>Appended after default JVM arguments</source>
        <translation>기본 JVM 인수 뒤에 추가됩니다</translation>
    </message>
    <message>
        <source>Extra game arguments</source>
        <translation>추가 게임 인수</translation>
    </message>
    <message>
        <source>Additional arguments for the game</source>
        <translation>게임에 전달할 추가 인수</translation>
    </message>
    <message>
        <source>Extra class paths</source>
        <translation>추가 클래스 경로</translation>
    </message>
    <message>
        <source>Separated by semicolons on Windows, colons on other systems</source>
        <translation>Windows에서는 세미콜론, 다른 시스템에서는 콜론으로 구분합니다</translation>
    </message>
    <message>
        <source>Execute before launch</source>
        <translation>실행 전에 실행할 명령</translation>
    </message>
    <message>
        <source>Added before the launch command</source>
        <translation>실행 명령 앞에 추가됩니다</translation>
    </message>
    <message>
        <source>Wrap command</source>
        <translation>래퍼 명령</translation>
    </message>
    <message>
        <source>Added at the beginning of the launch command</source>
        <translation>실행 명령의 맨 앞에 추가됩니다</translation>
    </message>
    <message>
        <source>Execute after launch</source>
        <translation>실행 후에 실행할 명령</translation>
    </message>
    <message>
        <source>Added at the end of the launch script</source>
        <translation>실행 스크립트의 끝에 추가됩니다</translation>
    </message>
    <message>
        <source>Ignore invalid Minecraft certificates</source>
        <translation>잘못된 Minecraft 인증서 무시</translation>
    </message>
    <message>
        <source>Adds -Dfml.ignoreInvalidMinecraftCertificates=true to JVM arguments</source>
        <translation>JVM 인수에 -Dfml.ignoreInvalidMinecraftCertificates=true를 추가합니다</translation>
    </message>
    <message>
        <source>Ignore patch discrepancies</source>
        <translation>패치 불일치 무시</translation>
    </message>
    <message>
        <source>Adds -Dfml.ignorePatchDiscrepancies=true to JVM arguments</source>
        <translation>JVM 인수에 -Dfml.ignorePatchDiscrepancies=true를 추가합니다</translation>
    </message>
    <message>
        <source>Delete instance</source>
        <translation>인스턴스 삭제</translation>
    </message>
    <message>
        <source>Deleting this instance will permanently lose all saves, resource packs, and other game data</source>
        <translation>이 인스턴스를 삭제하면 월드, 리소스 팩 등 모든 게임 데이터가 영구적으로 사라집니다</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>메모리</translation>
    </message>
    <message>
        <source>Update channel</source>
        <translation>업데이트 채널</translation>
    </message>
    <message>
        <source>Data storage</source>
        <translation>데이터 저장소</translation>
    </message>
    <message>
        <source>Manage installed Java runtimes</source>
        <translation>설치된 Java 런타임 관리</translation>
    </message>
    <message>
        <source>Disabling a Java installation prevents the launcher from using it to launch the game</source>
        <translation>Java 설치 항목을 비활성화하면 해당 Java로 게임을 실행할 수 없습니다</translation>
    </message>
    <message>
        <source>Follow system</source>
        <translation>시스템 설정 따르기</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>안정</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>베타</translation>
    </message>
    <message>
        <source>Launcher data</source>
        <translation>런처 데이터</translation>
    </message>
    <message>
        <source>Minecraft install</source>
        <translation>Minecraft 설치 위치</translation>
    </message>
    <message>
        <source>Instances and game data</source>
        <translation>인스턴스 및 게임 데이터</translation>
    </message>
    <message>
        <source>Basic settings</source>
        <translation>기본 설정</translation>
    </message>
    <message>
        <source>Background parallax</source>
        <translation>배경 시차 효과</translation>
    </message>
    <message>
        <source>Background music</source>
        <translation>배경 음악</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>색 구성표</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>배경 이미지</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>음량</translation>
    </message>
    <message>
        <source>Follow system dark mode</source>
        <translation>시스템 다크 모드 따르기</translation>
    </message>
    <message>
        <source>Uses Latte when the system is set to light mode, otherwise uses Mocha</source>
        <translation>시스템이 라이트 모드이면 Latte를, 그렇지 않으면 Mocha를 사용합니다</translation>
    </message>
    <message>
        <source>Custom background image</source>
        <translation>사용자 지정 배경 이미지</translation>
    </message>
    <message>
        <source>Select an image as the launcher background. Instance backgrounds take priority</source>
        <translation>런처 배경으로 사용할 이미지를 선택합니다. 인스턴스 배경이 우선합니다</translation>
    </message>
    <message>
        <source>3D background camera movement</source>
        <translation>3D 배경 카메라 이동</translation>
    </message>
    <message>
        <source>When disabled, the camera stops moving forward and the background stops updating after rendering, completely eliminating background overhead</source>
        <translation>끄면 카메라가 더 이상 앞으로 움직이지 않고 렌더링 후 배경이 갱신되지 않아 배경 부하가 완전히 사라집니다</translation>
    </message>
    <message>
        <source>When disabled, the background no longer moves with the mouse</source>
        <translation>끄면 배경이 더 이상 마우스를 따라 움직이지 않습니다</translation>
    </message>
    <message>
        <source>Enable background music</source>
        <translation>배경 음악 사용</translation>
    </message>
    <message>
        <source>Play background music in the launcher.</source>
        <translation>런처에서 배경 음악을 재생합니다.</translation>
    </message>
    <message>
        <source>Resume on start</source>
        <translation>시작 시 이어서 재생</translation>
    </message>
    <message>
        <source>Resume the last track and its progress when the application starts.</source>
        <translation>앱을 시작할 때 마지막 곡을 이전 위치부터 이어서 재생합니다.</translation>
    </message>
    <message>
        <source>Audio visualizer</source>
        <translation>오디오 시각화</translation>
    </message>
    <message>
        <source>Show audio visualization at the bottom of the game page.</source>
        <translation>게임 페이지 하단에 오디오 시각화를 표시합니다.</translation>
    </message>
    <message>
        <source>Pause on game launch</source>
        <translation>게임 실행 시 일시 정지</translation>
    </message>
    <message>
        <source>Automatically pause background music when the game finishes launching.</source>
        <translation>게임 실행이 완료되면 배경 음악을 자동으로 일시 정지합니다.</translation>
    </message>
    <message>
        <source>Open music folder</source>
        <translation>음악 폴더 열기</translation>
    </message>
    <message>
        <source>Place the music you want to play in this folder.</source>
        <translation>재생할 음악을 이 폴더에 넣으세요.</translation>
    </message>
    <message>
        <source>Master volume</source>
        <translation>마스터 음량</translation>
    </message>
    <message>
        <source>Master volume (window inactive)</source>
        <translation>마스터 음량(창 비활성 시)</translation>
    </message>
    <message>
        <source>Download options</source>
        <translation>다운로드 설정</translation>
    </message>
    <message>
        <source>Max connections</source>
        <translation>최대 연결 수</translation>
    </message>
    <message>
        <source>Limit the number of simultaneous connections to servers. Only applies to downloads during installation. Setting too high may reduce speed!</source>
        <translation>서버에 대한 동시 연결 수를 제한합니다. 설치 중 다운로드에만 적용됩니다. 너무 높게 설정하면 속도가 느려질 수 있습니다!</translation>
    </message>
    <message>
        <source>Max download speed (B/s)</source>
        <translation>최대 다운로드 속도(B/s)</translation>
    </message>
    <message>
        <source>Limit download speed. Only applies to downloads during installation. Must be greater than 1024 to take effect. Set to 0 to disable</source>
        <translation>다운로드 속도를 제한합니다. 설치 중 다운로드에만 적용됩니다. 1024보다 커야 적용됩니다. 0으로 설정하면 제한하지 않습니다</translation>
    </message>
    <message>
        <source>Mirror servers</source>
        <translation>미러 서버</translation>
    </message>
    <message>
        <source>Download game files from alternative sources</source>
        <translation>다른 소스에서 게임 파일을 다운로드합니다</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>프록시</translation>
    </message>
    <message>
        <source>Use system proxy (requires app restart)</source>
        <translation>시스템 프록시 사용(앱을 다시 시작해야 함)</translation>
    </message>
    <message>
        <source>Currently only proxy via environment variables is supported</source>
        <translation>현재는 환경 변수를 통한 프록시만 지원합니다</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>접근성</translation>
    </message>
    <message>
        <source>Release update reminder</source>
        <translation>정식 버전 업데이트 알림</translation>
    </message>
    <message>
        <source>Show a reminder dialog when a Minecraft release is published</source>
        <translation>새 Minecraft 정식 버전이 출시되면 알림 대화 상자를 표시합니다</translation>
    </message>
    <message>
        <source>Snapshot update reminder</source>
        <translation>스냅샷 업데이트 알림</translation>
    </message>
    <message>
        <source>Show a reminder dialog when a Minecraft snapshot is published</source>
        <translation>새 Minecraft 스냅샷이 출시되면 알림 대화 상자를 표시합니다</translation>
    </message>
    <message>
        <source>Auto-change game language</source>
        <translation>게임 언어 자동 변경</translation>
    </message>
    <message>
        <source>Set the game language to your launcher language on first launch</source>
        <translation>처음 실행할 때 게임 언어를 런처 언어로 설정합니다</translation>
    </message>
    <message>
        <source>High contrast mode</source>
        <translation>고대비 모드</translation>
    </message>
    <message>
        <source>Enable high contrast mode for the current theme (if available)</source>
        <translation>현재 테마에서 고대비 모드를 사용합니다(지원되는 경우)</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>피드백</translation>
    </message>
    <message>
        <source>Submit feedback</source>
        <translation>피드백 보내기</translation>
    </message>
    <message>
        <source>Open a GitHub Issue. Remember to upload launcher logs when reporting bugs</source>
        <translation>GitHub 이슈를 엽니다. 버그를 제보할 때는 런처 로그를 함께 올려 주세요</translation>
    </message>
    <message>
        <source>View source code</source>
        <translation>소스 코드 보기</translation>
    </message>
    <message>
        <source>View the launcher source code on GitHub</source>
        <translation>GitHub에서 런처 소스 코드 보기</translation>
    </message>
    <message>
        <source>View launcher logs</source>
        <translation>런처 로그 보기</translation>
    </message>
    <message>
        <source>Open the launcher log folder. Please upload logs when reporting issues</source>
        <translation>런처 로그 폴더를 엽니다. 문제를 제보할 때는 로그를 올려 주세요</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>크레딧</translation>
    </message>
    <message>
        <source>The UI interaction style of Pelmo Launcher is inspired by %1</source>
        <translation>Pelmo Launcher의 UI 상호작용 스타일은 %1에서 영감을 받았습니다</translation>
    </message>
    <message>
        <source>The four built-in color schemes of Pelmo Launcher come from Catppuccin</source>
        <translation>Pelmo Launcher의 기본 색 구성표 4가지는 Catppuccin에서 가져왔습니다</translation>
    </message>
    <message>
        <source>BMCLAPI mirrors Minecraft downloads; it can be added to the mirror lists in config.toml to speed up downloads of some Minecraft resources</source>
        <translation>BMCLAPI는 Minecraft 다운로드 미러입니다. config.toml의 미러 목록에 추가하면 일부 Minecraft 리소스의 다운로드 속도를 높일 수 있습니다</translation>
    </message>
    <message>
        <source>Auto-install Java runtime</source>
        <translation>Java 런타임 자동 설치</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Auto update</source>
        <translation>자동 업데이트</translation>
    </message>
    <message>
        <source>Automatically download and install updates when available</source>
        <translation>업데이트가 있으면 자동으로 다운로드하고 설치합니다</translation>
    </message>
    <message>
        <source>Updates are provided by your package manager</source>
        <translation>업데이트는 패키지 관리자가 제공합니다</translation>
    </message>
    <message>
        <source>Controls how frequently the launcher receives updates</source>
        <translation>런처가 업데이트를 받는 빈도를 설정합니다</translation>
    </message>
    <message>
        <source>Open setup wizard</source>
        <translation>설정 마법사 열기</translation>
    </message>
    <message>
        <source>The setup wizard guides you through basic launcher settings</source>
        <translation>설정 마법사가 런처의 기본 설정을 안내합니다</translation>
    </message>
    <message>
        <source>When enabled, the launcher will automatically download the appropriate Java runtime before launching. When disabled, only system-installed Java will be used</source>
        <translation>켜면 실행 전에 알맞은 Java 런타임을 자동으로 다운로드합니다. 끄면 시스템에 설치된 Java만 사용합니다</translation>
    </message>
    <message>
        <source>W</source>
        <comment>window width</comment>
        <translation>너비</translation>
    </message>
    <message>
        <source>H</source>
        <comment>window height</comment>
        <translation>높이</translation>
    </message>
    <message>
        <source>Limit the number of simultaneous connections to servers. Only applies to downloads during installation. Setting too high may reduce speed! Downloads use %1 at a time.</source>
        <translation>서버에 대한 동시 연결 수를 제한합니다. 설치 중 다운로드에만 적용됩니다. 너무 높게 설정하면 속도가 느려질 수 있습니다! 다운로드는 한 번에 %1개씩 진행됩니다.</translation>
    </message>
    <message>
        <source>Reset instance</source>
        <translation>인스턴스 초기화</translation>
    </message>
    <message>
        <source>Resetting this instance will lose all saves, resource packs, and other game data. Only instance configuration will be preserved</source>
        <translation>이 인스턴스를 초기화하면 월드, 리소스 팩 등 모든 게임 데이터가 사라집니다. 인스턴스 설정만 유지됩니다</translation>
    </message>
</context>
<context>
    <name>OptionStepper</name>
    <message>
        <source>Increase %1</source>
        <translation>%1 늘리기</translation>
    </message>
    <message>
        <source>Decrease %1</source>
        <translation>%1 줄이기</translation>
    </message>
</context>
<context>
    <name>OptionWindowSize</name>
    <message>
        <source>Window width</source>
        <translation>창 너비</translation>
    </message>
    <message>
        <source>Window height</source>
        <translation>창 높이</translation>
    </message>
</context>
<context>
    <name>OverlayHost</name>
    <message>
        <source>Close %1</source>
        <translation>%1 닫기</translation>
    </message>
</context>
<context>
    <name>PaletteEntryRow</name>
    <message>
        <source>Commands</source>
        <translation>명령</translation>
    </message>
    <message>
        <source>Instances</source>
        <translation>인스턴스</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>검색 결과</translation>
    </message>
    <message>
        <source>Launch instance</source>
        <translation>인스턴스 실행</translation>
    </message>
    <message>
        <source>Create instance</source>
        <translation>인스턴스 생성</translation>
    </message>
    <message>
        <source>Add game profile</source>
        <translation>게임 프로필 추가</translation>
    </message>
    <message>
        <source>Search on Modrinth</source>
        <translation>Modrinth에서 검색</translation>
    </message>
    <message>
        <source>Search on CurseForge</source>
        <translation>CurseForge에서 검색</translation>
    </message>
    <message>
        <source>Modpack</source>
        <translation>모드팩</translation>
    </message>
    <message>
        <source>Resource Pack</source>
        <translation>리소스 팩</translation>
    </message>
    <message>
        <source>Shader</source>
        <translation>셰이더</translation>
    </message>
    <message>
        <source>Mod</source>
        <translation>모드</translation>
    </message>
    <message>
        <source>by %1</source>
        <translation>제작자: %1</translation>
    </message>
</context>
<context>
    <name>PaletteQueryPlaceholder</name>
    <message>
        <source>Select an instance to launch…</source>
        <translation>실행할 인스턴스 선택…</translation>
    </message>
    <message>
        <source>Search on CurseForge…</source>
        <translation>CurseForge에서 검색…</translation>
    </message>
    <message>
        <source>Search on Modrinth…</source>
        <translation>Modrinth에서 검색…</translation>
    </message>
    <message>
        <source>Search commands or instances…</source>
        <translation>명령 또는 인스턴스 검색…</translation>
    </message>
</context>
<context>
    <name>PaletteSearchStatus</name>
    <message>
        <source>Type keywords to search on CurseForge</source>
        <translation>키워드를 입력해 CurseForge에서 검색</translation>
    </message>
    <message>
        <source>Type keywords to search on Modrinth</source>
        <translation>키워드를 입력해 Modrinth에서 검색</translation>
    </message>
    <message>
        <source>Search failed, please try again</source>
        <translation>검색에 실패했습니다. 다시 시도하세요</translation>
    </message>
    <message>
        <source>No matching results</source>
        <translation>일치하는 결과가 없습니다</translation>
    </message>
</context>
<context>
    <name>PickedPicture</name>
    <message>
        <source>“%1” is not a picture the launcher can read, so the background image was not changed.</source>
        <translation>&quot;%1&quot;은(는) 런처가 읽을 수 있는 이미지가 아니어서 배경 이미지를 바꾸지 않았습니다.</translation>
    </message>
    <message>
        <source>“%1” is damaged, incomplete or too large to show, so the background image was not changed.</source>
        <translation>&quot;%1&quot;이(가) 손상되었거나 불완전하거나 너무 커서 표시할 수 없으므로 배경 이미지를 바꾸지 않았습니다.</translation>
    </message>
    <message>
        <source>“%1” could not be copied (%2), so the background image was not changed.</source>
        <translation>&quot;%1&quot;을(를) 복사하지 못해(%2) 배경 이미지를 바꾸지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>PlayerList</name>
    <message>
        <source>Waiting for other players to join...</source>
        <translation>다른 플레이어의 참여를 기다리는 중...</translation>
    </message>
</context>
<context>
    <name>PlaylistPopover</name>
    <message>
        <source>Nothing here</source>
        <translation>비어 있음</translation>
    </message>
</context>
<context>
    <name>RecentActivitySection</name>
    <message>
        <source>Recent activity</source>
        <translation>최근 활동</translation>
    </message>
</context>
<context>
    <name>RecentLaunchRow</name>
    <message>
        <source>launched</source>
        <translation>실행</translation>
    </message>
</context>
<context>
    <name>ResourcePacksPage</name>
    <message>
        <source>Resource Packs</source>
        <translation>리소스 팩</translation>
    </message>
    <message>
        <source>Consider downloading some resource packs from the internet</source>
        <translation>인터넷에서 리소스 팩을 다운로드해 보세요</translation>
    </message>
</context>
<context>
    <name>RoomChoicePage</name>
    <message>
        <source>How well multiplayer works depends on your network environment and the other participants&apos;. If it fails, try improving your NAT type, or connect to a network with IPv6 to make it more likely to succeed.</source>
        <translation>멀티플레이 품질은 내 네트워크 환경과 다른 참여자의 환경에 따라 달라집니다. 연결에 실패하면 NAT 유형을 개선하거나 IPv6를 지원하는 네트워크에 연결하면 성공할 가능성이 높아집니다.</translation>
    </message>
    <message>
        <source>Create a group</source>
        <translation>그룹 만들기</translation>
    </message>
    <message>
        <source>Create a group and get an invite code</source>
        <translation>그룹을 만들고 초대 코드를 받습니다</translation>
    </message>
    <message>
        <source>Join a group</source>
        <translation>그룹 참여</translation>
    </message>
    <message>
        <source>Join with an invite code and enter the world</source>
        <translation>초대 코드로 참여해 월드에 들어갑니다</translation>
    </message>
</context>
<context>
    <name>RoomManagerPage</name>
    <message>
        <source>Pelmo Ravlet cross-LAN multiplayer</source>
        <translation>Pelmo Ravlet 원격 LAN 멀티플레이</translation>
    </message>
    <message>
        <source>Your network environment: %1</source>
        <translation>내 네트워크 환경: %1</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
</context>
<context>
    <name>SavesPage</name>
    <message>
        <source>Saves</source>
        <translation>월드</translation>
    </message>
    <message>
        <source>No results match the current filter</source>
        <translation>현재 필터와 일치하는 결과가 없습니다</translation>
    </message>
    <message>
        <source>Consider launching the game and creating some saves</source>
        <translation>게임을 실행하여 월드를 만들어 보세요</translation>
    </message>
</context>
<context>
    <name>ScreenshotsPage</name>
    <message>
        <source>Loading...</source>
        <translation>불러오는 중...</translation>
    </message>
    <message>
        <source>No screenshots</source>
        <translation>스크린샷이 없습니다</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Previous screenshot</source>
        <translation>이전 스크린샷</translation>
    </message>
    <message>
        <source>Next screenshot</source>
        <translation>다음 스크린샷</translation>
    </message>
    <message>
        <source>Close %1</source>
        <translation>%1 닫기</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>스크린샷</translation>
    </message>
</context>
<context>
    <name>SettingsRowControl</name>
    <message>
        <source>Decrease</source>
        <translation>줄이기</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>늘리기</translation>
    </message>
</context>
<context>
    <name>SettingsRowTitleMarker</name>
    <message>
        <source>Restore defaults</source>
        <translation>기본값으로 복원</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>실행</translation>
    </message>
    <message>
        <source>Java</source>
        <translation>Java</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>외관</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>소리</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>접근성</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>The new folder lies inside the current one, or around it</source>
        <translation>새 폴더가 현재 폴더 안에 있거나 현재 폴더를 포함하고 있습니다</translation>
    </message>
    <message>
        <source>The new folder cannot be written</source>
        <translation>새 폴더에 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>The new folder has too little free space</source>
        <translation>새 폴더의 여유 공간이 부족합니다</translation>
    </message>
    <message>
        <source>The new folder already holds an entry of the same name</source>
        <translation>새 폴더에 같은 이름의 항목이 이미 있습니다</translation>
    </message>
    <message>
        <source>Moving the data failed: %1</source>
        <translation>데이터를 옮기지 못했습니다: %1</translation>
    </message>
    <message>
        <source>The data cannot move while a game or an installation runs</source>
        <translation>게임이나 설치가 진행 중일 때는 데이터를 옮길 수 없습니다</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>이미지 선택</translation>
    </message>
    <message>
        <source>The settings could not be saved: %1 Your changes are kept, and the launcher tries again.</source>
        <translation>설정을 저장하지 못했습니다: %1 변경 사항은 유지되며 런처가 다시 시도합니다.</translation>
    </message>
    <message>
        <source>The settings file could not be read (%1). It was kept as %2, and the launcher starts with the default settings.</source>
        <translation>설정 파일을 읽지 못했습니다(%1). 파일은 %2(으)로 보관되었으며 런처는 기본 설정으로 시작합니다.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read (%2). The launcher uses the default settings in this run and leaves the file as it is.</source>
        <translation>설정 파일 %1을(를) 읽지 못했습니다(%2). 이번 실행에서 런처는 기본 설정을 사용하며 파일은 그대로 둡니다.</translation>
    </message>
    <message>
        <source>The storage locations file could not be read (%1). It was kept as %2; the launcher uses its default folders until you choose others.</source>
        <translation>저장 위치 파일을 읽을 수 없습니다(%1). %2(으)로 보관했으며, 다른 폴더를 선택할 때까지 런처는 기본 폴더를 사용합니다.</translation>
    </message>
    <message>
        <source>The storage locations file could not be read (%1) and could not be kept aside (%2). The launcher uses its default folders and does not write over the file.</source>
        <translation>저장 위치 파일을 읽을 수 없고(%1) 따로 보관할 수도 없습니다(%2). 런처는 기본 폴더를 사용하며 이 파일을 덮어쓰지 않습니다.</translation>
    </message>
    <message>
        <source>The move put off for later could not be read from %1 (%2). The file was kept as %3; choose the folder again to move it.</source>
        <translation>나중으로 미룬 이동을 %1에서 읽을 수 없습니다(%2). 파일은 %3(으)로 보관했습니다. 이동하려면 폴더를 다시 선택하세요.</translation>
    </message>
    <message>
        <source>The move put off for later could not be read from %1 (%2) and could not be kept aside (%3). The file is left as it is.</source>
        <translation>나중으로 미룬 이동을 %1에서 읽을 수 없고(%2) 파일을 따로 옮겨 둘 수도 없습니다(%3). 파일은 그대로 둡니다.</translation>
    </message>
    <message>
        <source>A move of the data to %1 was interrupted. It has now been completed.</source>
        <translation>%1(으)로의 데이터 이동이 중단되었습니다. 이제 이동을 완료했습니다.</translation>
    </message>
    <message>
        <source>A move of the data to %1 was interrupted. The data is back in %2.</source>
        <translation>%1(으)로의 데이터 이동이 중단되었습니다. 데이터를 %2(으)로 되돌렸습니다.</translation>
    </message>
    <message>
        <source>A move of the data was interrupted and could be neither completed nor undone: %1. Nothing was removed.</source>
        <translation>데이터 이동이 중단되었으며 완료하거나 되돌릴 수 없습니다: %1. 아무것도 삭제되지 않았습니다.</translation>
    </message>
    <message>
        <source>Left in the old place, as another disk or mount is there: %1</source>
        <translation>다른 디스크나 마운트가 있어 이전 위치에 남겨 두었습니다: %1</translation>
    </message>
</context>
<context>
    <name>SetupAccountStep</name>
    <message>
        <source>Account added!</source>
        <translation>계정이 추가되었습니다!</translation>
    </message>
    <message>
        <source>The following profile has been set as default. The launcher will use this profile to log in to the game when no profile is assigned to an instance</source>
        <translation>다음 프로필이 기본값으로 설정되었습니다. 인스턴스에 지정된 프로필이 없으면 런처는 이 프로필로 게임에 로그인합니다</translation>
    </message>
</context>
<context>
    <name>SetupImportStep</name>
    <message>
        <source>Import instances</source>
        <translation>인스턴스 가져오기</translation>
    </message>
    <message>
        <source>Import previously played instances from other launchers to get started quickly</source>
        <translation>다른 런처에서 사용하던 인스턴스를 가져와 빠르게 시작하세요</translation>
    </message>
    <message>
        <source>If you&apos;re new to Minecraft, you can also create a blank instance with the latest version right away</source>
        <translation>Minecraft가 처음이라면, 최신 버전의 빈 인스턴스를 바로 만들 수도 있습니다</translation>
    </message>
    <message>
        <source>Neither the release instance nor the snapshot instance could be created, so setup is not finished yet.</source>
        <translation>정식 버전 인스턴스와 스냅샷 인스턴스를 모두 만들 수 없어 초기 설정이 아직 끝나지 않았습니다.</translation>
    </message>
    <message>
        <source>The snapshot instance could not be created, so setup is not finished yet.</source>
        <translation>스냅샷 인스턴스를 만들 수 없어 초기 설정이 아직 끝나지 않았습니다.</translation>
    </message>
    <message>
        <source>The release instance could not be created, so setup is not finished yet.</source>
        <translation>정식 버전 인스턴스를 만들 수 없어 초기 설정이 아직 끝나지 않았습니다.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Skip and finish</source>
        <translation>건너뛰고 완료</translation>
    </message>
</context>
<context>
    <name>SetupJavaStep</name>
    <message>
        <source>Java settings</source>
        <translation>Java 설정</translation>
    </message>
    <message>
        <source>Pelmo Launcher can greatly simplify Java environment configuration. Enable &quot;Auto-install Java runtime&quot; to avoid manual installation!</source>
        <translation>Pelmo Launcher를 사용하면 Java 환경 설정이 훨씬 간단해집니다. &quot;Java 런타임 자동 설치&quot;를 켜면 직접 설치할 필요가 없습니다!</translation>
    </message>
    <message>
        <source>Note: Auto-installation of Java may not be available on the current platform. It is recommended to install Java manually and disable &quot;Auto-install Java runtime&quot;</source>
        <translation>참고: 현재 플랫폼에서는 Java 자동 설치를 사용할 수 없을 수 있습니다. Java를 직접 설치하고 &quot;Java 런타임 자동 설치&quot;를 끄는 것을 권장합니다</translation>
    </message>
</context>
<context>
    <name>SetupLanguageStep</name>
    <message>
        <source>Welcome</source>
        <translation>환영합니다</translation>
    </message>
    <message>
        <source>Welcome to the first-run setup wizard!</source>
        <translation>초기 설정 마법사에 오신 것을 환영합니다!</translation>
    </message>
    <message>
        <source>Pelmo Launcher is highly customizable, but the complex settings might be overwhelming.</source>
        <translation>Pelmo Launcher는 폭넓게 사용자 지정할 수 있지만, 설정이 복잡해 부담스러울 수 있습니다.</translation>
    </message>
    <message>
        <source>This wizard will quickly walk you through some important settings so you can start playing right away.</source>
        <translation>이 마법사가 중요한 설정을 빠르게 안내하므로 바로 플레이를 시작할 수 있습니다.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
</context>
<context>
    <name>SetupLaunchOptionsStep</name>
    <message>
        <source>Game launch options</source>
        <translation>게임 실행 옵션</translation>
    </message>
    <message>
        <source>Here are some basic launch options. You can change more options later in Settings and instance-specific settings.</source>
        <translation>기본 실행 옵션입니다. 더 많은 옵션은 나중에 설정과 인스턴스 설정에서 변경할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>SetupPaletteStep</name>
    <message>
        <source>Choose a color scheme</source>
        <translation>색 구성표 선택</translation>
    </message>
    <message>
        <source>Follow system dark mode</source>
        <translation>시스템 다크 모드 따르기</translation>
    </message>
    <message>
        <source>Uses Latte when the system is set to light mode, otherwise uses Mocha</source>
        <translation>시스템이 라이트 모드이면 Latte를, 그렇지 않으면 Mocha를 사용합니다</translation>
    </message>
    <message>
        <source>Pelmo Launcher supports multiple color schemes. Pick one that suits your style.</source>
        <translation>Pelmo Launcher는 여러 색 구성표를 지원합니다. 취향에 맞는 것을 골라 보세요.</translation>
    </message>
</context>
<context>
    <name>SetupStepTitle</name>
    <message>
        <source>%1, step %2 of %3</source>
        <translation>%1, %3단계 중 %2단계</translation>
    </message>
</context>
<context>
    <name>SetupStorageStep</name>
    <message>
        <source>Data storage</source>
        <translation>데이터 저장소</translation>
    </message>
    <message>
        <source>Choose where Pelmo Launcher keeps its data. You can change this later in Settings.</source>
        <translation>Pelmo Launcher가 데이터를 보관할 위치를 선택하세요. 나중에 설정에서 변경할 수 있습니다.</translation>
    </message>
    <message>
        <source>Launcher data</source>
        <translation>런처 데이터</translation>
    </message>
    <message>
        <source>Minecraft install</source>
        <translation>Minecraft 설치 위치</translation>
    </message>
    <message>
        <source>Instances and game data</source>
        <translation>인스턴스 및 게임 데이터</translation>
    </message>
</context>
<context>
    <name>SetupView</name>
    <message>
        <source>Create instance with latest release</source>
        <translation>최신 정식 버전으로 인스턴스 생성</translation>
    </message>
    <message>
        <source>Create instance with latest snapshot</source>
        <translation>최신 스냅샷으로 인스턴스 생성</translation>
    </message>
    <message>
        <source>Creating...</source>
        <translation>생성하는 중...</translation>
    </message>
    <message>
        <source>An error occurred</source>
        <translation>오류가 발생했습니다</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>First-run setup</source>
        <translation>초기 설정</translation>
    </message>
    <message>
        <source>Customize Pelmo Launcher to suit your preferences</source>
        <translation>Pelmo Launcher를 취향에 맞게 설정하세요</translation>
    </message>
    <message>
        <source>Let&apos;s get started!</source>
        <translation>시작해 볼까요!</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Next (Color scheme)</source>
        <translation>다음(색 구성표)</translation>
    </message>
    <message>
        <source>Next (Add account)</source>
        <translation>다음(계정 추가)</translation>
    </message>
    <message>
        <source>Next (Java settings)</source>
        <translation>다음(Java 설정)</translation>
    </message>
    <message>
        <source>Next (Launch options)</source>
        <translation>다음(실행 옵션)</translation>
    </message>
    <message>
        <source>Next (Import instances)</source>
        <translation>다음(인스턴스 가져오기)</translation>
    </message>
    <message>
        <source>Microsoft (Official account)</source>
        <translation>Microsoft(공식 계정)</translation>
    </message>
    <message>
        <source>Yggdrasil (External login)</source>
        <translation>Yggdrasil(외부 로그인)</translation>
    </message>
    <message>
        <source>No auth service (Offline account)</source>
        <translation>인증 서비스 없음(오프라인 계정)</translation>
    </message>
    <message>
        <source>Launcher data</source>
        <translation>런처 데이터</translation>
    </message>
    <message>
        <source>Minecraft install</source>
        <translation>Minecraft 설치 위치</translation>
    </message>
    <message>
        <source>Instances and game data</source>
        <translation>인스턴스 및 게임 데이터</translation>
    </message>
    <message>
        <source>%1: the chosen folder lies inside the current one, or around it</source>
        <translation>%1: 선택한 폴더가 현재 폴더 안에 있거나 현재 폴더를 포함하고 있습니다</translation>
    </message>
    <message>
        <source>%1: the chosen folder overlaps the folder of other game data</source>
        <translation>%1: 선택한 폴더가 다른 게임 데이터 폴더와 겹칩니다</translation>
    </message>
    <message>
        <source>Could not save the storage locations: %1</source>
        <translation>저장 위치를 저장할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Could not move %1: %2</source>
        <translation>%1을(를) 옮길 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Waiting for the new instance to be created…</source>
        <translation>새 인스턴스가 만들어지기를 기다리는 중…</translation>
    </message>
    <message>
        <source>Close %1</source>
        <translation>%1 닫기</translation>
    </message>
</context>
<context>
    <name>SetupWizard</name>
    <message>
        <source>Latest release</source>
        <translation>최신 정식 버전</translation>
    </message>
    <message>
        <source>Latest snapshot</source>
        <translation>최신 스냅샷</translation>
    </message>
</context>
<context>
    <name>StorageFolderWindow</name>
    <message>
        <source>Launcher data</source>
        <translation>런처 데이터</translation>
    </message>
    <message>
        <source>Minecraft install</source>
        <translation>Minecraft 설치 위치</translation>
    </message>
    <message>
        <source>Instances and game data</source>
        <translation>인스턴스 및 게임 데이터</translation>
    </message>
    <message>
        <source>The folder %1 that you chose for this does not exist. If it is on a drive that is not connected, connect the drive and start the launcher again.</source>
        <translation>이 용도로 선택한 폴더 %1이(가) 존재하지 않습니다. 연결되지 않은 드라이브에 있다면 드라이브를 연결한 뒤 런처를 다시 시작하세요.</translation>
    </message>
    <message>
        <source>%1, which you chose for this, is a file, not a folder.</source>
        <translation>이 용도로 선택한 %1은(는) 폴더가 아니라 파일입니다.</translation>
    </message>
    <message>
        <source>The folder %1 that you chose for this cannot be used: %2</source>
        <translation>이 용도로 선택한 폴더 %1을(를) 사용할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>The folder could not be created: %1</source>
        <translation>폴더를 만들 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The new folder could not be saved: %1</source>
        <translation>새 폴더를 저장할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1은(는) 폴더가 아닙니다.</translation>
    </message>
    <message>
        <source>Choose another folder…</source>
        <translation>다른 폴더 선택…</translation>
    </message>
    <message>
        <source>Create it</source>
        <translation>폴더 만들기</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>종료</translation>
    </message>
</context>
<context>
    <name>StorageNotice</name>
    <message>
        <source>Moving the data to the new folder. The launcher restarts when it is done.</source>
        <translation>데이터를 새 폴더로 옮기는 중입니다. 완료되면 런처가 다시 시작됩니다.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Moving the data to the new folder. The launcher closes when it is done.</source>
        <translation>데이터를 새 폴더로 옮기는 중입니다. 완료되면 런처가 종료됩니다.</translation>
    </message>
</context>
<context>
    <name>TagRules</name>
    <message>
        <source>Last played: </source>
        <translation>마지막 플레이: </translation>
    </message>
    <message>
        <source>Survival</source>
        <translation>서바이벌</translation>
    </message>
    <message>
        <source>Creative</source>
        <translation>크리에이티브</translation>
    </message>
    <message>
        <source>Adventure</source>
        <translation>어드벤처</translation>
    </message>
    <message>
        <source>Spectator</source>
        <translation>관전자</translation>
    </message>
    <message>
        <source>Cheats</source>
        <translation>치트</translation>
    </message>
</context>
<context>
    <name>TempFolderWindow</name>
    <message>
        <source>Pelmo Launcher cannot start: it could not make a folder for its temporary files (%1).</source>
        <translation>Pelmo Launcher를 시작할 수 없습니다: 임시 파일용 폴더를 만들지 못했습니다(%1).</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>TextFormat</name>
    <message>
        <source>%1 sec</source>
        <translation>%1초</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1분</translation>
    </message>
    <message>
        <source>%1 hr</source>
        <translation>%1시간</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>방금 전</translation>
    </message>
    <message>
        <source>1 hour ago</source>
        <translation>1시간 전</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>어제</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <translation>%1월 %2일</translation>
    </message>
    <message>
        <source>Never played</source>
        <translation>플레이 기록 없음</translation>
    </message>
    <message>
        <source>%1/%2/%3</source>
        <translation>%3년 %1월 %2일</translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>%n시간 전</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>홈</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>최소화</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>최대화</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>음악</translation>
    </message>
</context>
<context>
    <name>VersionChooser</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Version category</source>
        <translation>버전 종류</translation>
    </message>
    <message>
        <source>Releases</source>
        <translation>정식 버전</translation>
    </message>
    <message>
        <source>Snapshots</source>
        <translation>스냅샷</translation>
    </message>
    <message>
        <source>Old versions</source>
        <translation>이전 버전</translation>
    </message>
</context>
<context>
    <name>VersionChooserEntry</name>
    <message>
        <source>Open wiki page</source>
        <translation>위키 페이지 열기</translation>
    </message>
</context>
<context>
    <name>WeekdayLabel</name>
    <message>
        <source>Mon</source>
        <translation>월</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>수</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>금</translation>
    </message>
</context>
<context>
    <name>YggdrasilAuthServiceLine</name>
    <message>
        <source>Auth service: %1</source>
        <translation>인증 서비스: %1</translation>
    </message>
</context>
<context>
    <name>YggdrasilDescription</name>
    <message>
        <source>Sign in to a Minecraft account through a third-party Yggdrasil auth server — for skin sites, self-hosted auth servers and other unofficial account systems.</source>
        <translation>서드파티 Yggdrasil 인증 서버를 통해 Minecraft 계정에 로그인합니다. 스킨 사이트, 자체 호스팅 인증 서버 등 비공식 계정 시스템용입니다.</translation>
    </message>
</context>
<context>
    <name>YggdrasilErrorView</name>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
</context>
<context>
    <name>YggdrasilProfileChoice</name>
    <message>
        <source>This account has more than one profile — choose the ones to add</source>
        <translation>이 계정에는 프로필이 여러 개 있습니다. 추가할 프로필을 선택하세요</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Add profiles</source>
        <translation>프로필 추가</translation>
    </message>
    <message>
        <source>The profiles could not be saved: %1</source>
        <translation>프로필을 저장하지 못했습니다: %1</translation>
    </message>
</context>
<context>
    <name>YggdrasilProfileListRow</name>
    <message>
        <source> (added)</source>
        <translation> (추가됨)</translation>
    </message>
</context>
<context>
    <name>YggdrasilProgressView</name>
    <message>
        <source>Please wait</source>
        <translation>잠시 기다려 주세요</translation>
    </message>
</context>
<context>
    <name>YggdrasilSignInForm</name>
    <message>
        <source>Auth server address (API root)</source>
        <translation>인증 서버 주소(API 루트)</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Verify and add profile</source>
        <translation>확인 후 프로필 추가</translation>
    </message>
</context>
</TS>
