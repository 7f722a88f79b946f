// The yardstick for start-up and memory: a Qt Quick window of the application's size, with one line of text.

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(R"(
        import QtQuick
        Window {
            width: 1280; height: 800; visible: true
            Text { text: "Bare" }
        }
    )");
    return QGuiApplication::exec();
}
