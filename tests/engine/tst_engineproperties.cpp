#include "engine/names.h"
#include "engine/verdict.h"
#include "generatednames.h"

#include <QTest>

#include <set>

using namespace varnel;

namespace {

constexpr int Cases = 3000;

// The verdict straight from its definition: the characters of each name whose value the other name
// lacks, the cancel mark never counted.
int verdictByDefinition(const std::u32string& guy, const std::u32string& lady)
{
    const std::set<char32_t> guyValues(guy.begin(), guy.end());
    const std::set<char32_t> ladyValues(lady.begin(), lady.end());
    std::size_t count = 0;
    for (char32_t c : guy)
        count += c != CancelMark && !ladyValues.count(c);
    for (char32_t c : lady)
        count += c != CancelMark && !guyValues.count(c);
    return static_cast<int>(count % 6) + 1;
}

bool endsInBlank(const std::u32string& text)
{
    return !text.empty() && (text.front() <= U' ' || text.back() <= U' ');
}

} // namespace

/// Properties of the name rules and the verdict that hold for every input.
class TestEngineProperties : public QObject
{
    Q_OBJECT

private slots:
    void verdictMatchesItsDefinitionForAnyNames();
    void trimmingAndLowerCasingAreStable();
    void acceptNameIsTheRulesInOrder();
};

// Catches: a fast path that disagrees with the definition on long names, astral characters or
// the cancel mark; asymmetry; a verdict outside 1 to 6.
void TestEngineProperties::verdictMatchesItsDefinitionForAnyNames()
{
    testing::NameGenerator names(20261215);
    for (int i = 0; i < Cases; ++i) {
        const std::u32string guy = names.next();
        const std::u32string lady = (i % 4 == 0) ? guy.substr(0, guy.size() / 2) + names.next() : names.next();
        const int verdict = ComputeVerdict(guy, lady);
        QVERIFY(verdict >= 1 && verdict <= 6);
        QCOMPARE(verdict, verdictByDefinition(guy, lady));
        QCOMPARE(ComputeVerdict(lady, guy), verdict);
    }
}

// Catches: a case mapping that changes the length or is not idempotent; trimming that leaves a blank end.
void TestEngineProperties::trimmingAndLowerCasingAreStable()
{
    testing::NameGenerator names(7);
    for (int i = 0; i < Cases; ++i) {
        const std::u32string text = names.next();
        const std::u32string trimmed = TrimName(text);
        QVERIFY(!endsInBlank(trimmed));
        QVERIFY(trimmed.size() <= text.size());
        QCOMPARE(TrimName(trimmed), trimmed);

        const std::u32string lowered = LowerCaseName(text);
        QCOMPARE(lowered.size(), text.size());
        QCOMPARE(LowerCaseName(lowered), lowered);
        QVERIFY(SameName(text, lowered));
    }
}

// Catches: AcceptName taking a shortcut that differs from trimming, lower-casing and testing in turn.
void TestEngineProperties::acceptNameIsTheRulesInOrder()
{
    testing::NameGenerator names(99);
    for (int i = 0; i < Cases; ++i) {
        const std::u32string text = names.next();
        const AcceptedName result = AcceptName(text);
        QCOMPARE(result.trimmed, TrimName(text));
        QCOMPARE(result.name.has_value(), !result.trimmed.empty());
        if (result.name)
            QCOMPARE(*result.name, LowerCaseName(result.trimmed));
        QCOMPARE(result.accepted, result.name && IsValidName(*result.name));
    }
}

QTEST_APPLESS_MAIN(TestEngineProperties)
#include "tst_engineproperties.moc"
