import QtMultimedia

VideoOutput {
    fillMode: VideoOutput.Stretch
}
