// The file dialogs' columns and their "All Files" filter.
#include "app/FileDialogs.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QTreeView>
#include <algorithm>

void FitFileDialogColumns(QFileDialog& dialog)
{
    dialog.setViewMode(QFileDialog::Detail);
    auto* view = dialog.findChild<QTreeView*>();
    auto* model = dialog.findChild<QFileSystemModel*>();
    if (!view || !model)
        return;
    QObject::connect(model, &QFileSystemModel::directoryLoaded, view, [&dialog, view] {
        int wanted = 0;
        for (int column = 0; column < view->header()->count(); ++column) {
            if (view->isColumnHidden(column))
                continue;
            view->resizeColumnToContents(column);
            wanted += view->header()->sectionSize(column);
        }
        const int missing = wanted + view->verticalScrollBar()->sizeHint().width() - view->viewport()->width();
        if (missing <= 0)
            return;
        const QScreen* screen = dialog.screen();
        const int room = screen ? screen->availableGeometry().width() : dialog.width() + missing;
        dialog.resize(std::min(dialog.width() + missing, room), dialog.height());
    });
}

void MatchEveryFileWith(QFileDialog& dialog, const QString& allFiles)
{
    // On Windows "*.*" matches every file; here it would need a dot. The dialog's own model takes the
    // filter's patterns each time one is chosen, so "*" is put in after it.
    auto* model = dialog.findChild<QFileSystemModel*>();
    if (!model)
        return;
    const auto follow = [model, allFiles](const QString& filter) {
        if (filter == allFiles)
            model->setNameFilters({QStringLiteral("*")});
    };
    QObject::connect(&dialog, &QFileDialog::filterSelected, model, follow);
    follow(dialog.selectedNameFilter());
}
