// CImportMembersDlg: the preview of File > Import Members...: every person found, what importing does to each,
// check boxes to choose, and for a CSV file the columns and the date order to read it by.
#pragma once

#include "contacts/ContactsFile.h"
#include "contacts/TeamImport.h"

#include <QDialog>
#include <vector>

class CCycloraDoc;
class QComboBox;
class QLabel;
class QPushButton;
class QTableView;

class CImportMembersDlg : public QDialog {
public:
    // doc and file (not owned) must outlive the dialog; fileName is shown in the title line.
    CImportMembersDlg(const CCycloraDoc& doc, const Contacts::CContactsFile& file, const QString& fileName,
                      QWidget* parent = nullptr);
    ~CImportMembersDlg() override;

    // What Import adds: the people as read, the plan for them and the user's checks.
    const std::vector<Contacts::CPerson>& People() const;
    const std::vector<Contacts::CPlanned>& Plan() const;
    const std::vector<bool>& Checked() const;

    // For tests, which drive the dialog as a user does.
    QTableView* Table() const { return m_pTable; }
    QComboBox* NameColumn() const { return m_pName; }
    QComboBox* FamilyColumn() const { return m_pFamily; }
    QComboBox* BirthdayColumn() const { return m_pBirthday; }
    QComboBox* DateOrderBox() const { return m_pOrder; }
    QPushButton* ImportButton() const { return m_pImport; }

private:
    class CModel;
    void ReadCsv();
    void Summarise();

    const Contacts::CContactsFile* m_pFile;
    CModel* m_pModel;
    QTableView* m_pTable;
    QComboBox* m_pName = nullptr;
    QComboBox* m_pFamily = nullptr;
    QComboBox* m_pBirthday = nullptr;
    QComboBox* m_pOrder = nullptr;
    QLabel* m_pSummary;
    QPushButton* m_pImport;
};
