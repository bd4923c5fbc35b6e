pragma Singleton
import QtQuick

QtObject {
    property int clicks: 0
    function bump() { clicks = Math.min(clicks + 1, 2147483647) }
}
