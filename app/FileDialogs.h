// What every file dialog of the window needs: its columns readable whole, and "All Files" meaning every file.
#pragma once

class QFileDialog;
class QString;

// Qt's own file dialog, where the platform offers no desktop dialog, opens so narrow that its size, type and
// date columns are cut; once a folder is read, the columns and the dialog get the width they need.
void FitFileDialogColumns(QFileDialog& dialog);

// The filter named allFiles ("All Files (*.*)") shows every file, also those without a dot in their names,
// which its pattern alone would hide; its text stays as it is.
void MatchEveryFileWith(QFileDialog& dialog, const QString& allFiles);
