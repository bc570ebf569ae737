// The least a Qt program does to stand where a whole-process benchmark of Cyclora stands: the floor such a
// figure is held against.
//   qt_floor png WIDTH HEIGHT OUT   starts, writes a white PNG of that size, ends
//   qt_floor window [OPERATIONS]    starts, shows a main window of the program's size, with as many menu entries,
//                                   toolbar buttons and status panes, ends at its first paint; that paint also
//                                   draws the lines, shapes and texts of an operations file, as reference_bench
//                                   writes them
#include "PaintOperations.h"

#include <QApplication>
#include <QColor>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QWidget>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// The window the program shows, counted: each popup's entries and separators, the toolbar's buttons (each with
// an icon of the program's size) and separators, and the panes beside the status bar's message. A floor with
// fewer would hold the program's own menus and buttons against nothing.
struct Popup {
    const char* title;
    int entries;
    int separators;
};
constexpr Popup kMenus[] = {{"&File", 15, 3}, {"&View", 13, 2}, {"&Setting", 8, 1}, {"&Help", 2, 0}};
constexpr int kToolButtons = 15;
constexpr int kToolSeparators = 5;
constexpr QSize kToolIconSize(25, 15);
constexpr const char* kStatusPanes[] = {"CAP", "NUM", "SCRL"};

class FirstPaint : public QWidget {
public:
    explicit FirstPaint(std::vector<Operation> ops) : m_ops(std::move(ops)) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!m_ops.empty()) {
            QPainter painter(this);
            painter.fillRect(rect(), Qt::white);
            painter.setRenderHint(QPainter::TextAntialiasing, true);
            for (const Operation& op : m_ops)
                Draw(painter, op);
        }
        if (!m_bPainted) {
            m_bPainted = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
    }

private:
    std::vector<Operation> m_ops;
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
    std::vector<Operation> ops;
    if (argc == 3) {
        QFile file(QString::fromLocal8Bit(argv[2]));
        std::optional<std::vector<Operation>> read;
        if (!file.open(QIODevice::ReadOnly) || !(read = ReadOperations(file)))
            return 1;
        ops = std::move(*read);
    }
    QMainWindow window;
    for (const Popup& popup : kMenus) {
        QMenu* menu = window.menuBar()->addMenu(QString::fromLatin1(popup.title));
        for (int i = 0; i < popup.entries; ++i)
            menu->addAction(QStringLiteral("Entry %1").arg(i + 1));
        for (int i = 0; i < popup.separators; ++i)
            menu->addSeparator();
    }
    QToolBar* toolBar = window.addToolBar(QStringLiteral("Standard"));
    toolBar->setIconSize(kToolIconSize);
    for (int i = 0; i < kToolButtons; ++i) {
        QPixmap icon(kToolIconSize);
        icon.fill(QColor::fromHsv(i * 24, 160, 200));
        toolBar->addAction(QIcon(icon), QStringLiteral("Button %1").arg(i + 1));
        if (i < kToolSeparators)
            toolBar->addSeparator();
    }
    window.statusBar()->showMessage(QStringLiteral("Ready"));
    for (const char* text : kStatusPanes) {
        auto* pane = new QLabel(QString::fromLatin1(text));
        pane->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        window.statusBar()->addPermanentWidget(pane);
    }
    window.setCentralWidget(new FirstPaint(std::move(ops)));
    window.resize(615, 460);
    window.show();
    return app.exec();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 5 && std::strcmp(argv[1], "png") == 0)
        return WritePng(argc, argv);
    if ((argc == 2 || argc == 3) && std::strcmp(argv[1], "window") == 0)
        return ShowWindow(argc, argv);
    std::fprintf(stderr, "usage: qt_floor png WIDTH HEIGHT OUT | qt_floor window [OPERATIONS]\n");
    return 2;
}
