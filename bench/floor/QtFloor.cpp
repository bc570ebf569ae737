// The least a Qt program does to stand where a whole-process benchmark of Cyclora stands: the floor such a
// figure is held against.
//   qt_floor png WIDTH HEIGHT OUT   starts, writes a white PNG of that size, ends
//   qt_floor window                 starts, shows a main window of the program's size, ends at its first paint
#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QWidget>
#include <cstdio>
#include <cstring>

namespace {

class FirstPaint : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!m_bPainted) {
            m_bPainted = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
    }

private:
    bool m_bPainted = false;
};

int WritePng(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QImage image(std::atoi(argv[2]), std::atoi(argv[3]), QImage::Format_RGB32);
    image.fill(Qt::white);
    return image.save(QString::fromLocal8Bit(argv[4]), "PNG") ? 0 : 1;
}

int ShowWindow(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&File"));
    window.addToolBar(QStringLiteral("Standard"));
    window.statusBar()->showMessage(QStringLiteral("Ready"));
    window.setCentralWidget(new FirstPaint);
    window.resize(615, 460);
    window.show();
    return app.exec();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 5 && std::strcmp(argv[1], "png") == 0)
        return WritePng(argc, argv);
    if (argc == 2 && std::strcmp(argv[1], "window") == 0)
        return ShowWindow(argc, argv);
    std::fprintf(stderr, "usage: qt_floor png WIDTH HEIGHT OUT | qt_floor window\n");
    return 2;
}
