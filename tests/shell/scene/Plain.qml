import QtQuick

Item { objectName: "plainScene" }
