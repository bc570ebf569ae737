// Team JSON through Qt's JSON classes, driven by one table of keys and fields for each direction.
#include "model/TeamJson.h"

#include "model/CycloraDoc.h"
#include "model/Password.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <new>
#include <vector>

namespace {

// The reader's complaints are shown to the user of the command line, in the user's language.
QString Tr(const char* text)
{
    // translate falls back to the given text when no translation is installed, so the reader's
    // errors then come out in English. The context "TeamJson" must match the one in every
    // QT_TRANSLATE_NOOP here, or the lookup misses.
    return QCoreApplication::translate("TeamJson", text);
}

struct SettingKey {
    const char* key;
    BOOL CCycloraDoc::*field;
};

// Reader and writer share a setting's index in this table: Read and ReadSettings keep their values
// in an array of BOOL of the same length. A new row therefore needs the length 6 changed in those
// places too.
constexpr std::array<SettingKey, 6> kSettingKeys = {{
    {"physical", &CCycloraDoc::m_bShowPhysical},
    {"intellectual", &CCycloraDoc::m_bShowIntellectual},
    {"intuitive", &CCycloraDoc::m_bShowIntuitive},
    {"emotional", &CCycloraDoc::m_bShowEmotional},
    {"female", &CCycloraDoc::m_bShowFemale},
    {"composite", &CCycloraDoc::m_bShowComposite},
}};

struct NumberKey {
    const char* key;
    std::int32_t CBeing::*field;
};

// The row order is the order in which a member's numbers are written, and AppendMember depends on
// two rows: the password goes in front of m_bDisplayFemale, and m_nOvulationDay ends the object
// without a comma. Keep m_nOvulationDay last, or the text stops being valid JSON. The length must
// equal the number of rows, since a missing row would leave a null key for the loops to read.
constexpr std::array<NumberKey, 19> kNumberKeys = {{
    {"birthYear", &CBeing::m_nBirthYear},
    {"birthDay", &CBeing::m_nBirthDay},
    {"birthMonth", &CBeing::m_nBirthMonth},
    {"physicalPhase", &CBeing::m_nPhysicalPhase},
    {"emotionalPhase", &CBeing::m_nEmotionalPhase},
    {"intuitivePhase", &CBeing::m_nIntuitivePhase},
    {"intellectualPhase", &CBeing::m_nIntellectualPhase},
    {"physicalPeriod", &CBeing::m_nPhysicalPeriod},
    {"emotionalPeriod", &CBeing::m_nEmotionalPeriod},
    {"intuitivePeriod", &CBeing::m_nIntuitivePeriod},
    {"menstrualCycle", &CBeing::m_nMenstrualCycle},
    {"intellectualPeriod", &CBeing::m_nIntellectualPeriod},
    {"cycleStartYear", &CBeing::m_nCycleStartYear},
    {"cycleStartDay", &CBeing::m_nCycleStartDay},
    {"cycleStartMonth", &CBeing::m_nCycleStartMonth},
    {"periodLength", &CBeing::m_nPeriodLength},
    {"displayFemale", &CBeing::m_bDisplayFemale},
    {"display", &CBeing::m_bDisplay},
    {"ovulationDay", &CBeing::m_nOvulationDay},
}};

constexpr const char* kNameKey = "name";
constexpr const char* kPasswordKey = "password";

// Qt's JSON objects keep their keys sorted, so the writer lays the text out itself, in the record's field order,
// and leaves the quoting of strings to Qt.
QByteArray Quoted(const QString& text)
{
    // A QJsonDocument holds only an array or an object at its top, so the string is wrapped in an
    // array and the brackets are cut off again. Anna becomes ["Anna"], 8 bytes, and mid(1, 6)
    // leaves "Anna" with its quotes; quotes and control characters inside the text are already
    // escaped by then.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

// The key goes out without escaping, which holds because the callers pass only the plain literals
// of the key tables and constants. The value must already be JSON text, such as a number's digits
// or the result of Quoted.
void AppendPair(QByteArray& out, const char* indent, const char* key, const QByteArray& value, bool last)
{
    out += indent;
    out += '"';
    out += key;
    out += "\": ";
    out += value;
    out += last ? "\n" : ",\n";
}

// What a file may hold of a password: never the plain text, which writers hash beforehand
// (CCycloraDoc::HashPlainPasswords) on all cores; one left plain is hashed here.
QString StoredPassword(const QString& password)
{
    // An empty value and one that begins like a hash pass through unchanged, so saving a team
    // again does not hash its hashes.
    if (!IsPlainPassword(password))
        return password;
    QString hash = HashPassword(password);
    // An empty hash would be read back as no password at all. Throwing ends TeamToJson before
    // SaveTeamJson has called AfxSaveFile, so nothing is written in that case.
    if (hash.isEmpty())
        throw std::bad_alloc();
    return hash;
}

void AppendMember(QByteArray& out, const CBeing& member, bool last)
{
    constexpr const char* kIndent = "            ";
    out += "        {\n";
    AppendPair(out, kIndent, kNameKey, Quoted(member.m_strName), false);
    for (const NumberKey& k : kNumberKeys) {
        // The password sits between the period length and the display flags, as in the record's declaration.
        if (k.field == &CBeing::m_bDisplayFemale)
            AppendPair(out, kIndent, kPasswordKey, Quoted(StoredPassword(member.m_strPassword)), false);
        // Only the ovulation day compares equal here, which makes it the one line without a comma
        // after it.
        AppendPair(out, kIndent, k.key, QByteArray::number(member.*k.field), k.field == &CBeing::m_nOvulationDay);
    }
    out += last ? "        }\n" : "        },\n";
}

// Reading stops at the first fault; what it says names the key that holds it.
class CJsonReader {
public:
    CJsonReader(QString& error, qsizetype maxMembers) : m_error(error), m_maxMembers(maxMembers) {}

    // How many members the JSON held when they were more than the reader may make; 0 otherwise.
    qsizetype TooMany() const { return m_tooMany; }

    // Works in two stages: everything is first read into local settings and members, and doc is
    // touched only once no step can report a fault any more. A false return therefore leaves doc
    // as it was.
    bool Read(const QJsonObject& root, CCycloraDoc& doc)
    {
        // The top-level keys are checked before anything is read, so a misspelt "member" is
        // reported instead of yielding a team without members.
        for (auto it = root.begin(); it != root.end(); ++it) {
            if (it.key() != QLatin1String("settings") && it.key() != QLatin1String("members"))
                return Fail(Tr(QT_TRANSLATE_NOOP("TeamJson", "unknown key \"%1\"")).arg(it.key()));
        }
        std::array<BOOL, 6> settings;
        // Starts from doc's present values, so a setting that the JSON leaves out keeps what doc
        // holds at the call. A number left out of a member keeps what a new CBeing has.
        for (std::size_t i = 0; i < kSettingKeys.size(); ++i)
            settings[i] = doc.*kSettingKeys[i].field;
        if (root.contains(QLatin1String("settings")) && !ReadSettings(root.value(QLatin1String("settings")), settings))
            return false;
        std::vector<std::unique_ptr<CBeing>> members;
        if (root.contains(QLatin1String("members")) && !ReadMembers(root.value(QLatin1String("members")), members))
            return false;

        // The contents go first and the settings are assigned afterwards, so the values read from
        // the JSON stand whatever DeleteContents does to the old ones. Without "members" in the
        // JSON the list ends up with no members from it.
        doc.DeleteContents();
        for (std::size_t i = 0; i < kSettingKeys.size(); ++i)
            doc.*kSettingKeys[i].field = settings[i];
        for (auto& member : members)
            doc.m_memberList.AddTail(std::move(member));
        return true;
    }

private:
    bool Fail(const QString& what)
    {
        m_error = what;
        return false;
    }

    bool ReadNumber(const QJsonValue& value, const QString& where, std::int32_t& out)
    {
        const double number = value.toDouble();
        if (!value.isDouble() || std::floor(number) != number ||
            number < double(std::numeric_limits<std::int32_t>::min()) ||
            number > double(std::numeric_limits<std::int32_t>::max()))
            return Fail(
                Tr(QT_TRANSLATE_NOOP("TeamJson", "%1: not a whole number from -2147483648 to 2147483647")).arg(where));
        out = static_cast<std::int32_t>(number);
        return true;
    }

    bool ReadString(const QJsonValue& value, const QString& where, QString& out)
    {
        if (!value.isString())
            return Fail(Tr(QT_TRANSLATE_NOOP("TeamJson", "%1: not a string")).arg(where));
        out = value.toString();
        return true;
    }

    bool ReadSettings(const QJsonValue& value, std::array<BOOL, 6>& settings)
    {
        if (!value.isObject())
            return Fail(Tr(QT_TRANSLATE_NOOP("TeamJson", "%1: not an object")).arg(QLatin1String("settings")));
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            const auto known = std::find_if(kSettingKeys.begin(), kSettingKeys.end(),
                                            [&](const SettingKey& k) { return it.key() == QLatin1String(k.key); });
            if (known == kSettingKeys.end())
                return Fail(Tr(QT_TRANSLATE_NOOP("TeamJson", "%1: unknown key \"%2\""))
                                .arg(QLatin1String("settings"), it.key()));
            // The row's position in the table is also the place in settings, which Read later
            // copies to the field of the same row. The number is not limited to 0 and 1; any
            // 32-bit value is kept.
            const auto index = std::size_t(known - kSettingKeys.begin());
            if (!ReadNumber(it.value(), QStringLiteral("settings.") + it.key(), settings[index]))
                return false;
        }
        return true;
    }

    bool ReadMembers(const QJsonValue& value, std::vector<std::unique_ptr<CBeing>>& members)
    {
        if (!value.isArray())
            return Fail(Tr(QT_TRANSLATE_NOOP("TeamJson", "%1: not an array")).arg(QLatin1String("members")));
        const QJsonArray array = value.toArray();
        // The count is checked before the first CBeing is made, so an oversized file costs no more
        // than its parsing. No error text is set on this path; the caller learns the reason from
        // TooMany.
        if (array.size() > m_maxMembers) {
            m_tooMany = array.size();
            return false;
        }
        members.reserve(std::size_t(array.size()));
        for (qsizetype i = 0; i < array.size(); ++i) {
            auto member = std::make_unique<CBeing>();
            if (!ReadMember(array.at(i), QStringLiteral("members[%1]").arg(i), *member))
                return false;
            // Members are added in array order, and Read moves them to the list in that order, so
            // the JSON decides the order of the team.
            members.push_back(std::move(member));
        }
        return true;
    }

    // The path grows on the way down, from "members[2]" to "members[2].birthYear", so a message
    // points at one value. Keys come sorted from the object, so with both "name" and "birthYear"
    // at fault the message names "birthYear", wherever they stand in the text.
    bool ReadMember(const QJsonValue& value, const QString& where, CBeing& member)
    {
        if (!value.isObject())
            return Fail(Tr(QT_TRANSLATE_NOOP("TeamJson", "%1: not an object")).arg(where));
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            const QString at = where + QLatin1Char('.') + it.key();
            if (it.key() == QLatin1String(kNameKey)) {
                if (!ReadString(it.value(), at, member.m_strName))
                    return false;
            } else if (it.key() == QLatin1String(kPasswordKey)) {
                if (!ReadPassword(it.value(), at, member.m_strPassword))
                    return false;
            } else if (!ReadMemberNumber(it.key(), it.value(), at, member)) {
                return false;
            }
        }
        return true;
    }

    // Comes last in ReadMember, after the name and the password, so a key that is not in the
    // number table either is unknown.
    bool ReadMemberNumber(const QString& key, const QJsonValue& value, const QString& at, CBeing& member)
    {
        for (const NumberKey& k : kNumberKeys) {
            if (key == QLatin1String(k.key))
                return ReadNumber(value, at, member.*k.field);
        }
        return Fail(Tr(QT_TRANSLATE_NOOP("TeamJson", "%1: unknown key")).arg(at));
    }

    // A hand-written file may bring a plain password; as from a team file, it is hashed when the team is saved.
    bool ReadPassword(const QJsonValue& value, const QString& at, QString& out)
    {
        if (!ReadString(value, at, out))
            return false;
        // A damaged value is refused on reading, because VerifyPassword would match nothing
        // against it and the member could not be opened with any text. Empty, plain and whole
        // hashes pass.
        if (PasswordFormOf(out) == PasswordForm::Damaged)
            return Fail(Tr(QT_TRANSLATE_NOOP("TeamJson", "%1: not a whole password hash")).arg(at));
        return true;
    }

    QString& m_error;
    qsizetype m_maxMembers;
    qsizetype m_tooMany = 0;
};

} // namespace

QByteArray TeamToJson(const CCycloraDoc& doc)
{
    QByteArray out = "{\n    \"settings\": {\n";
    for (std::size_t i = 0; i < kSettingKeys.size(); ++i)
        AppendPair(out, "        ", kSettingKeys[i].key, QByteArray::number(doc.*kSettingKeys[i].field),
                   i + 1 == kSettingKeys.size());
    out += "    },\n";
    // The empty list is closed on its own line here, so the loop below has at least one member and
    // can end the last one without a comma.
    if (doc.m_memberList.IsEmpty()) {
        out += "    \"members\": []\n}\n";
        return out;
    }
    out += "    \"members\": [\n";
    const std::ptrdiff_t count = doc.m_memberList.GetCount();
    std::ptrdiff_t i = 0;
    for (const CBeing* member : doc.m_memberList)
        AppendMember(out, *member, ++i == count);
    out += "    ]\n}\n";
    return out;
}

namespace {

// A text that does not parse, or whose top is not an object, returns before tooMany is set, so
// callers must start it at 0.
bool ReadTeamJson(const QByteArray& json, CCycloraDoc& doc, QString& error, qsizetype maxMembers, qsizetype& tooMany)
{
    QJsonParseError parseError;
    const QJsonDocument parsed = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        error =
            Tr(QT_TRANSLATE_NOOP("TeamJson", "%1 at offset %2")).arg(parseError.errorString()).arg(parseError.offset);
        return false;
    }
    if (!parsed.isObject()) {
        error = Tr(QT_TRANSLATE_NOOP("TeamJson", "not a JSON object"));
        return false;
    }
    CJsonReader reader(error, maxMembers);
    const bool read = reader.Read(parsed.object(), doc);
    tooMany = reader.TooMany();
    return read;
}

} // namespace

bool TeamFromJson(const QByteArray& json, CCycloraDoc& doc, QString& error)
{
    qsizetype tooMany = 0;
    // With the largest qsizetype as the limit no array can be too long, so a failure here comes
    // with a text in error and tooMany needs no look.
    return ReadTeamJson(json, doc, error, kAnyMemberCount, tooMany);
}

CFileResult OpenTeamJson(const QString& path, CCycloraDoc& doc, qsizetype maxMembers)
{
    QByteArray bytes;
    if (CFileResult read = AfxReadFile(path, bytes); !read)
        return read;
    QString error;
    qsizetype tooMany = 0;
    const bool read = ReadTeamJson(bytes, doc, error, maxMembers, tooMany);
    // The file may hold plain passwords, so its bytes are wiped as soon as they are parsed, ahead
    // of the returns below so that failed reads are covered too.
    AfxWipeBytes(bytes);
    // Asked before read, because too many members also make read false, but with an empty error
    // that would say nothing to the user.
    if (tooMany > 0)
        return CFileResult::Failure(CFileResult::Kind::TooLarge, path, QString::number(tooMany));
    if (!read)
        return CFileResult::Failure(CFileResult::Kind::Damaged, path, error);
    return CFileResult::Success();
}

CFileResult SaveTeamJson(const QString& path, const CCycloraDoc& doc)
{
    return AfxSaveFile(path, TeamToJson(doc));
}
