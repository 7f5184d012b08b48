pragma Singleton
import QtQuick

// Every colour, radius and type size of the game. Warm cream and honey, one accent per currency.
QtObject {
  // Palette
  readonly property color cream: "#FFF4DC"
  readonly property color creamDeep: "#F6E2B8"
  readonly property color honey: "#F2B440"
  readonly property color honeyDeep: "#D98A1E"
  readonly property color cocoa: "#5B3A29"
  readonly property color cocoaSoft: "#8A6246"
  readonly property color outline: "#4A2E20"
  readonly property color skyTop: "#8FD3F4"
  readonly property color skyBottom: "#FDE9C4"
  readonly property color wood: "#C98A4B"
  readonly property color woodDark: "#9C6232"
  readonly property color woodLight: "#E2AE6C"
  readonly property color rice: "#FFFDF5"
  readonly property color gem: "#4FC3D9"
  readonly property color gemDeep: "#2A8FA6"
  readonly property color leaf: "#7CC46A"
  readonly property color leafDeep: "#4E9A3F"
  readonly property color berry: "#E8607A"
  readonly property color berryDeep: "#B83A55"
  readonly property color shade: "#66301A0A"
  readonly property color scrim: "#8C2B1A10"
  readonly property color white: "#FFFFFF"
  readonly property color paper: "#FFFBF0"
  readonly property color toast: "#6B4430"
  readonly property color toastDeep: "#4A2E20"
  readonly property color warning: "#E25C5C"
  readonly property color warningDeep: "#A93A3A"
  readonly property color highlight: "#55FFFFFF"

  // Shape
  readonly property real outlineWidth: 3
  readonly property real radiusSmall: 10
  readonly property real radius: 18
  readonly property real radiusLarge: 28
  readonly property real touchMin: 44
  readonly property real gap: 12

  // Type
  readonly property int textSmall: 15
  readonly property int text: 19
  readonly property int textLarge: 24
  readonly property int title: 30
  // Texts shrink down to this size before they elide.
  readonly property int textMin: 11
  readonly property int display: 54

  // Motion
  readonly property int pressMs: 90
  readonly property int popMs: 260
  // Popups spring in from this scale with an overshoot; they stay readable even if time stands still.
  readonly property real popFromScale: 0.72
  readonly property real popOvershoot: 2.2

  // The reference canvas: portrait first, scaled to any window.
  readonly property real canvasWidth: 540
  readonly property real canvasHeight: 960
  // The width the canvas is fitted to in the big screen layout.
  readonly property real bigScreenCanvasWidth: 640

  // The current display language (Ko 0, Ja 1, Ch 2, Tw 3, En 4) and its font. The language settings
  // set the code; every text of the game takes `fontFamily`.
  property int languageCode: 0
  readonly property var languageFonts: ["Noto Sans CJK KR", "Noto Sans CJK JP", "Noto Sans CJK SC", "Noto Sans CJK TC",
                                        "Noto Sans"]
  property string fontFamily: languageFonts[languageCode >= 0 && languageCode < 5 ? languageCode : 0]
}
