// Importing an address book: 100 000 vCards, and as many CSV rows, read into a team in memory, each beside
// the same file decoded and split into lines.
#include "contacts/ContactsFile.h"
#include "contacts/TeamImport.h"
#include "model/CycloraDoc.h"

#include <benchmark/benchmark.h>

#include <QStringList>

namespace {

constexpr int kPeople = 100000;

// A phone's export: every card with a version, the two name properties, a telephone and a birthday, some of
// them folded and some without a year, as real address books hold them.
const QByteArray& VCards()
{
    static const QByteArray bytes = [] {
        QByteArray out;
        for (int i = 0; i < kPeople; ++i) {
            const QByteArray n = QByteArray::number(i);
            out += "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Member" + n + ";Anna;;;\r\nFN:Anna Member" + n +
                   "\r\nTEL;TYPE=CELL:+49 30 1234" + n + "\r\n";
            out += i % 10 == 9 ? QByteArray("BDAY:--0517\r\n")
                               : "BDAY:" + QByteArray::number(1950 + i % 60) + "-0" + QByteArray::number(1 + i % 9) +
                                     "-1" + QByteArray::number(i % 10) + "\r\n";
            out += "NOTE:met at the club\\, plays on\r\n  Sundays\r\nEND:VCARD\r\n";
        }
        return out;
    }();
    return bytes;
}

// A spreadsheet's export of the same people.
const QByteArray& CsvRows()
{
    static const QByteArray bytes = [] {
        QByteArray out = "Given Name,Family Name,Birthday,Phone,Notes\r\n";
        for (int i = 0; i < kPeople; ++i)
            out += "Anna,Member" + QByteArray::number(i) + ',' + QByteArray::number(1 + i % 28) + '.' +
                   QByteArray::number(1 + i % 12) + '.' + QByteArray::number(1950 + i % 60) + ",+49 30 1234" +
                   QByteArray::number(i) + ",\"met at the club, plays on Sundays\"\r\n";
        return out;
    }();
    return bytes;
}

void Import(benchmark::State& state, const QByteArray& bytes)
{
    for (auto _ : state) {
        Contacts::CContactsFile file;
        Contacts::ReadContacts(bytes, file);
        const auto people = Contacts::People(file, file.columns, Contacts::DateOrder::DayMonthYear);
        CCycloraDoc doc;
        const auto plan = Contacts::PlanImport(doc, *people);
        benchmark::DoNotOptimize(Contacts::ApplyImport(doc, *people, plan, {}));
    }
}

void SplitIntoLines(benchmark::State& state, const QByteArray& bytes)
{
    for (auto _ : state) {
        const QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
        benchmark::DoNotOptimize(lines.size());
    }
}

void BM_ImportVCards(benchmark::State& state)
{
    Import(state, VCards());
}
void BM_SplitVCardLines(benchmark::State& state)
{
    SplitIntoLines(state, VCards());
}
void BM_ImportCsvRows(benchmark::State& state)
{
    Import(state, CsvRows());
}
void BM_SplitCsvLines(benchmark::State& state)
{
    SplitIntoLines(state, CsvRows());
}

BENCHMARK(BM_ImportVCards)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SplitVCardLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportCsvRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SplitCsvLines)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
