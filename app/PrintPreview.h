// CPrintPreviewWindow: the print preview over the main window, the page with a row of named buttons above it.
#pragma once

#include <QDialog>
#include <functional>

class QPrinter;
class QPrintPreviewWidget;
class QPushButton;

class CPrintPreviewWindow : public QDialog {
public:
    // Covers parent (the main window) and draws the pages with paint; twoPages shows two pages side by side.
    CPrintPreviewWindow(QPrinter& printer, QWidget* parent, bool twoPages, const std::function<void(QPrinter*)>& paint);

    QPrintPreviewWidget* Preview() const { return m_pPreview; }
    bool ShowsTwoPages() const;
    // The user chose Print: the preview has closed, and the print command is to run next.
    bool PrintChosen() const { return m_bPrintChosen; }

private:
    void UpdateButtons();

    QPrintPreviewWidget* m_pPreview;
    QPushButton* m_pNext = nullptr;
    QPushButton* m_pPrev = nullptr;
    QPushButton* m_pPages = nullptr;
    bool m_bPrintChosen = false;
};
