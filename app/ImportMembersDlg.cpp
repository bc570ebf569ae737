// The import preview: a table of the people found, whose checks and CSV choices re-plan the import at once.
#include "app/ImportMembersDlg.h"

#include <QAbstractTableModel>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <array>

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("CImportMembersDlg", text);
}

enum Column { NameCell, BirthCell, OutcomeCell, ColumnCount };

constexpr std::array<std::pair<Contacts::DateOrder, const char*>, 3> kDateOrders = {{
    {Contacts::DateOrder::DayMonthYear, QT_TRANSLATE_NOOP("CImportMembersDlg", "Day, month, year (17/5/1990)")},
    {Contacts::DateOrder::MonthDayYear, QT_TRANSLATE_NOOP("CImportMembersDlg", "Month, day, year (5/17/1990)")},
    {Contacts::DateOrder::YearMonthDay, QT_TRANSLATE_NOOP("CImportMembersDlg", "Year, month, day (1990/5/17)")},
}};

// The columns to choose from: none first, then each heading (or its number where it has none).
QComboBox* ColumnBox(const QStringList& header, int chosen, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->addItem(Tr(QT_TRANSLATE_NOOP("CImportMembersDlg", "(none)")), -1);
    for (int i = 0; i < header.size(); ++i)
        box->addItem(
            header[i].isEmpty() ? Tr(QT_TRANSLATE_NOOP("CImportMembersDlg", "Column %1")).arg(i + 1) : header[i], i);
    box->setCurrentIndex(box->findData(chosen));
    return box;
}

} // namespace

// The people as rows; a check box on each name that can be added.
class CImportMembersDlg::CModel : public QAbstractTableModel {
public:
    CModel(const CCycloraDoc& doc, QObject* parent) : QAbstractTableModel(parent), m_pDoc(&doc) {}

    void SetPeople(std::vector<Contacts::CPerson> people)
    {
        beginResetModel();
        m_people = std::move(people);
        m_plan = Contacts::PlanImport(*m_pDoc, m_people);
        m_checked.assign(m_people.size(), false);
        for (std::size_t i = 0; i < m_plan.size(); ++i)
            m_checked[i] = Contacts::Adds(m_plan[i].outcome);
        endResetModel();
    }

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : int(m_people.size()); }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : ColumnCount; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto row = std::size_t(index.row());
        if (!index.isValid() || row >= m_people.size())
            return {};
        const Contacts::CPerson& person = m_people[row];
        if (role == Qt::CheckStateRole && index.column() == NameCell && Checkable(row))
            return m_checked[row] ? Qt::Checked : Qt::Unchecked;
        if (role != Qt::DisplayRole)
            return {};
        switch (index.column()) {
        case NameCell:
            return person.name;
        case BirthCell:
            return person.birth ? Cycles::FormatIsoDate(*person.birth) : QString();
        case OutcomeCell:
            return Contacts::OutcomeText(person, m_plan[row]);
        }
        return {};
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        Qt::ItemFlags flags = QAbstractTableModel::flags(index);
        if (index.column() == NameCell && Checkable(std::size_t(index.row())))
            flags |= Qt::ItemIsUserCheckable;
        return flags;
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        const auto row = std::size_t(index.row());
        if (role != Qt::CheckStateRole || index.column() != NameCell || !Checkable(row))
            return false;
        m_checked[row] = value.value<Qt::CheckState>() == Qt::Checked;
        // A check gives or frees a name, which may change what becomes of anyone after it.
        m_plan = Contacts::PlanImport(*m_pDoc, m_people, m_checked);
        emit dataChanged(this->index(0, 0), this->index(rowCount({}) - 1, ColumnCount - 1));
        return true;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return QAbstractTableModel::headerData(section, orientation, role);
        static constexpr std::array kTitles = {QT_TRANSLATE_NOOP("CImportMembersDlg", "Name"),
                                               QT_TRANSLATE_NOOP("CImportMembersDlg", "Birth date"),
                                               QT_TRANSLATE_NOOP("CImportMembersDlg", "What happens")};
        return Tr(kTitles[std::size_t(section)]);
    }

    qsizetype CheckedCount() const { return std::count(m_checked.begin(), m_checked.end(), true); }

    std::vector<Contacts::CPerson> m_people;
    std::vector<Contacts::CPlanned> m_plan;
    std::vector<bool> m_checked;

private:
    bool Checkable(std::size_t row) const
    {
        return row < m_plan.size() && m_plan[row].outcome != Contacts::Outcome::Skipped;
    }

    const CCycloraDoc* m_pDoc;
};

CImportMembersDlg::CImportMembersDlg(const CCycloraDoc& doc, const Contacts::CContactsFile& file,
                                     const QString& fileName, QWidget* parent)
    : QDialog(parent), m_pFile(&file), m_pModel(new CModel(doc, this)), m_pTable(new QTableView(this)),
      m_pSummary(new QLabel(this))
{
    setWindowTitle(Tr(QT_TRANSLATE_NOOP("CImportMembersDlg", "Import Members")));
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(Tr(QT_TRANSLATE_NOOP("CImportMembersDlg", "People found in %1:")).arg(fileName), this);
    title->setWordWrap(true);
    title->setBuddy(m_pTable);
    // A table, unlike a box, takes no name from its label; a screen reader reads it by the same line.
    m_pTable->setAccessibleName(title->text());
    layout->addWidget(title);

    if (file.kind == Contacts::CContactsFile::Csv) {
        auto* choices = new QFormLayout;
        m_pName = ColumnBox(file.table.header, file.columns.name, this);
        m_pFamily = ColumnBox(file.table.header, file.columns.family, this);
        m_pBirthday = ColumnBox(file.table.header, file.columns.birthday, this);
        m_pOrder = new QComboBox(this);
        for (const auto& [order, text] : kDateOrders)
            m_pOrder->addItem(Tr(text), int(order));
        m_pOrder->setCurrentIndex(m_pOrder->findData(int(Contacts::DefaultDateOrder(QLocale::system()))));
        choices->addRow(Tr(QT_TRANSLATE_NOOP("CImportMembersDlg", "&Name column:")), m_pName);
        choices->addRow(Tr(QT_TRANSLATE_NOOP("CImportMembersDlg", "&Family name column:")), m_pFamily);
        choices->addRow(Tr(QT_TRANSLATE_NOOP("CImportMembersDlg", "&Birthday column:")), m_pBirthday);
        choices->addRow(Tr(QT_TRANSLATE_NOOP("CImportMembersDlg", "&Date order:")), m_pOrder);
        layout->addLayout(choices);
        for (QComboBox* box : {m_pName, m_pFamily, m_pBirthday, m_pOrder})
            connect(box, &QComboBox::currentIndexChanged, this, [this] { ReadCsv(); });
    }

    m_pTable->setModel(m_pModel);
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->verticalHeader()->hide();
    m_pTable->horizontalHeader()->setStretchLastSection(true);
    m_pTable->setWordWrap(false);
    layout->addWidget(m_pTable, 1);
    layout->addWidget(m_pSummary);

    auto* buttons = new QDialogButtonBox(this);
    m_pImport = buttons->addButton(Tr(QT_TRANSLATE_NOOP("CImportMembersDlg", "&Import")), QDialogButtonBox::AcceptRole);
    buttons->addButton(QDialogButtonBox::Cancel);
    m_pImport->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    connect(m_pModel, &QAbstractItemModel::dataChanged, this, [this] { Summarise(); });
    connect(m_pModel, &QAbstractItemModel::modelReset, this, [this] { Summarise(); });

    if (file.kind == Contacts::CContactsFile::Csv)
        ReadCsv();
    else
        m_pModel->SetPeople(file.people);
    m_pTable->resizeColumnsToContents();
    m_pTable->setCurrentIndex(m_pModel->index(0, NameCell));
    resize(std::max(sizeHint().width(), 640), std::max(sizeHint().height(), 420));
}

CImportMembersDlg::~CImportMembersDlg() = default;

const std::vector<Contacts::CPerson>& CImportMembersDlg::People() const
{
    return m_pModel->m_people;
}

const std::vector<Contacts::CPlanned>& CImportMembersDlg::Plan() const
{
    return m_pModel->m_plan;
}

const std::vector<bool>& CImportMembersDlg::Checked() const
{
    return m_pModel->m_checked;
}

void CImportMembersDlg::ReadCsv()
{
    const Contacts::CCsvColumns columns{m_pName->currentData().toInt(), m_pFamily->currentData().toInt(),
                                        m_pBirthday->currentData().toInt()};
    const auto order = Contacts::DateOrder(m_pOrder->currentData().toInt());
    m_pModel->SetPeople(*Contacts::People(*m_pFile, columns, order));
}

void CImportMembersDlg::Summarise()
{
    const qsizetype checked = m_pModel->CheckedCount();
    m_pSummary->setText(Tr(QT_TRANSLATE_NOOP("CImportMembersDlg", "To be added: %1 of %2 people found."))
                            .arg(checked)
                            .arg(m_pModel->m_people.size()));
    m_pImport->setEnabled(checked > 0);
}
