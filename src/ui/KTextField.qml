import QtQuick
import Kelmo

// A text entry: a sunken paper field with a thick outline, a placeholder, and digits only on request
// (which also asks for the number pad).
Item {
  id: field
  property alias text: input.text
  property alias placeholder: placeholderText.text
  property bool integerOnly: false
  property alias input: input
  signal edited()

  implicitWidth: 380
  implicitHeight: 60

  function activate() {
    input.forceActiveFocus();
    input.cursorPosition = input.text.length;
  }

  Rectangle {
    anchors.fill: parent
    radius: Theme.radiusSmall + 4
    color: Theme.paper
    border.color: input.activeFocus ? Theme.honeyDeep : Theme.outline
    border.width: Theme.outlineWidth
    Rectangle {
      anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.outlineWidth }
      height: 6
      radius: 3
      color: Theme.creamDeep
    }
  }
  TextInput {
    id: input
    anchors.fill: parent
    anchors.leftMargin: 16
    anchors.rightMargin: 16
    verticalAlignment: TextInput.AlignVCenter
    font.family: Theme.fontFamily
    font.pixelSize: Theme.textLarge
    color: Theme.cocoa
    selectionColor: Theme.honey
    selectedTextColor: Theme.cocoa
    clip: true
    validator: field.integerOnly ? digits : null
    inputMethodHints: field.integerOnly ? Qt.ImhDigitsOnly : Qt.ImhNone
    onTextEdited: field.edited()
    RegularExpressionValidator {
      id: digits
      regularExpression: /-?[0-9]*/
    }
  }
  KText {
    id: placeholderText
    anchors.fill: input
    verticalAlignment: Text.AlignVCenter
    color: Theme.cocoaSoft
    opacity: 0.7
    font.pixelSize: Theme.text
    wrapMode: Text.NoWrap
    elide: Text.ElideRight
    visible: input.text === "" && !input.activeFocus
  }
  MouseArea {
    anchors.fill: parent
    visible: !input.activeFocus
    onClicked: field.activate()
  }
}
