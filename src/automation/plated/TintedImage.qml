// A picture multiplied by one colour; white shows it as drawn.
import QtQuick

Image {
    id: picture

    property color tint: "white"

    fillMode: Image.PreserveAspectFit
    layer.enabled: !Qt.colorEqual(tint, "white")
    layer.effect: ShaderEffect {
        property color tint: picture.tint
        fragmentShader: "qrc:/kelmo/automation/plated/shaders/tint.frag.qsb"
    }
}
