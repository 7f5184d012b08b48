import QtQuick
import Kelmo

// A settings popup with a language dropdown: the invisible blocker lies under the open list and over
// everything else; the list exists only while open.
Item {
  id: root
  width: 540; height: 960
  property alias dropdown: dropdown
  property alias backButtonHandler: backKeys
  property int settingsTaps: 0

  BackButtonHandler { id: backKeys }

  MouseArea {
    objectName: "settingsBackground"
    anchors.fill: parent
    onClicked: root.settingsTaps++
  }

  SkipRenderGraphic {
    objectName: "Language Dropdown Blocker"
    anchors.fill: parent
    raycastTarget: false
    LanguageDropdownBlocker { dropdown: dropdown }
  }

  Item {
    id: dropdown
    objectName: "languageDropdown"
    x: 120; y: 200
    width: 300; height: 60
    property bool open: false
    property string language: "English"
    function hide() { open = false }

    Loader {
      y: 60
      active: dropdown.open
      sourceComponent: Item {
        objectName: "languageList"
        width: 300; height: 250
        LanguageDropdownContent {}
        MouseArea {
          objectName: "korean"
          anchors.fill: parent
          onClicked: { dropdown.language = "Korean"; dropdown.hide() }
        }
      }
    }
  }
}
