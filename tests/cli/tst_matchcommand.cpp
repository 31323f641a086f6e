/*
 * Starts a command-line program as a child process, feeds it arguments and standard input, and
 * checks its exit code, output and error text. The cases sit in data tables: a test fetches one
 * row, starts the process through run or runWithArgumentBytes, which hand it to finish, and
 * compares the Outcome that comes back. Tests that need a time limit, a memory limit or a
 * redirected output set up their own QProcess. The expected verdicts follow one rule: letters
 * found in both names are struck out, the rest are counted with repeats, and the count mod 6, plus
 * 1, picks one of six verdicts.
 */
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The macro must expand to a quoted string literal, because QStringLiteral builds its UTF-16 data
// at compile time and cannot take a run-time value.
const QString MatchCommand = QStringLiteral(VARNEL_MATCH_PATH);
// The double quotes at both ends are part of the expected text, since messages are compared whole.
// Messages about an empty or refused name end with this sentence; those about length, malformed
// UTF-8, a NUL or too many code points do not carry it.
const QByteArray RefusalMessage = "\"Enter a valid name? The name may contain invalid characters.\"";

struct Outcome
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Expects a process on which start() was already called. The input is only queued by write; it is
// sent while waitForFinished runs, which also collects the output, so megabytes in both directions
// do not block each other. Closing the write channel gives the command its end of input once the
// queued bytes are out; without it a command that reads to the end would wait until the timeout.
Outcome finish(QProcess& process, const QByteArray& input)
{
    if (!process.waitForStarted())
        qFatal("cannot start %s", qPrintable(process.program()));
    process.write(input);
    process.closeWriteChannel();
    // The limit is two minutes, in milliseconds. A timeout or an end by signal leaves no
    // meaningful exit code to compare, so qFatal stops the whole test program here instead of
    // failing a single row.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        qFatal("%s did not end normally", qPrintable(process.program()));
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// With the default empty input the command sees the end of standard input at once, so a case that
// passes names as arguments cannot hang on a read.
Outcome run(const QStringList& arguments, const QByteArray& input = {})
{
    QProcess process;
    process.start(MatchCommand, arguments);
    return finish(process, input);
}

// QProcess passes arguments as UTF-8, so malformed bytes reach the command through the shell's printf.
Outcome runWithArgumentBytes(const QByteArrayList& arguments)
{
    // Writes every byte as backslash, zero and its octal value, the form printf's %b decodes: 0xff
    // becomes \0377 and a line feed \012. The digits need no padding, because the next byte starts
    // with a backslash again and so cannot be read as a further digit. The result is pure ASCII
    // and passes through QProcess unchanged. A zero byte cannot be sent this way, since a process
    // argument ends at it.
    QStringList escapedArguments;
    for (const QByteArray& argument : arguments) {
        QByteArray escapes;
        // The cast matters where char is signed: 0xff would otherwise arrive as -1 and not as 255,
        // which is 377 in octal.
        for (const char byte : argument)
            escapes += "\\0" + QByteArray::number(static_cast<unsigned char>(byte), 8);
        escapedArguments += QString::fromLatin1(escapes);
    }
    // The trailing x keeps an argument's final line feed from being dropped by the command substitution.
    const QString script = uR"(n=$#; for a; do b=$(printf '%bx' "$a"); set -- "$@" "${b%x}"; done; shift "$n"; )"
                           uR"(exec "$0" "$@")"_s;
    QProcess process;
    // After -c and the script, the shell takes the next argument as $0, so the command's path
    // lands there and the escaped names become $1 onwards. The loop's word list is fixed when the
    // loop begins, so appending decoded names with set does not lengthen it; shift then drops the
    // n escaped originals. The exec replaces the shell, which makes the exit code and the output
    // that finish reads the command's own. An empty name decodes to a lone x and stays an empty
    // argument.
    process.start(u"/bin/sh"_s, QStringList{u"-c"_s, script, MatchCommand} + escapedArguments);
    return finish(process, {});
}

// The expected answer for line i of the long batch, which cycles through good and bad lines.
QByteArray longBatchLine(int i)
{
    // Returns the input line whose answer longBatchAnswer gives for the same i, so both functions
    // must keep the same five cases in the same order. The cases mix LF and CR LF ends, a line
    // without a tab and a malformed name, and the number in the last case makes the answer depend
    // on i.
    switch (i % 5) {
    case 0:
        return "John\tMary\n";
    case 1:
        return "Ray\tRuth\r\n";
    case 2:
        return "no tab here\n";
    case 3:
        return "\xff\tMary\n";
    default:
        return "Tom" + QByteArray::number(i) + "\tLucy\n";
    }
}

QByteArray longBatchAnswer(int i)
{
    // Indexed by i % 5, in the order of the first four cases of longBatchLine.
    static const QByteArray answers[] = {"3\tAdmirers\n", "6\tSweethearts\n", "0\tline without exactly one tab\n",
                                         "0\tthe guy's name is not valid UTF-8\n"};
    if (i % 5 < 4)
        return answers[i % 5];
    // Digits are in the guy's name only, so each counts beside t o m and l u c y.
    const QByteArray digits = QByteArray::number(i);
    // The array index is the count mod 6, and the number in the text is one more. For i = 4 the
    // count is 3 + 4 + 1 = 8, and 8 mod 6 = 2 gives "3 Admirers"; for i = 14 it is 9, which gives
    // "4 Suitable Marriage Partners". Repeated digits count each time, so i = 44 also adds 2.
    static const char* const verdicts[] = {
        "1\tFriends", "2\tLovers", "3\tAdmirers", "4\tSuitable Marriage Partners", "5\tEnemies", "6\tSweethearts"};
    return QByteArray(verdicts[(7 + digits.size()) % 6]) + '\n';
}

// "John<TAB>Mary", the lady's name after as many blanks as make the line `bytes` long.
QByteArray batchLineOfBytes(int bytes)
{
    // The fixed part takes 9 bytes: 4 for John, 1 for the tab and 4 for Mary. A length of 8192
    // therefore gets 8183 blanks. The line end is not included; the caller adds LF or CR LF. The
    // argument must be at least 9.
    return "John\t" + QByteArray(bytes - 9, ' ') + "Mary";
}

} // namespace

/// The varnel-match command as a user runs it: arguments and standard input in, answers and exit code out.
class TestMatchCommand : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds the private slots by name and runs a slot once for each row that the slot of
    // the same name ending in _data has filled in. Renaming one of a pair without the other leaves
    // the test without its table, and its QFETCH calls then fail. A slot without such a partner
    // runs once.
    void answersWithTheVerdict_data();
    void answersWithTheVerdict();
    void showsNamesSafely_data();
    void showsNamesSafely();
    void countsLettersAsTheirReadersDo_data();
    void countsLettersAsTheirReadersDo();
    void refusesABadName_data();
    void refusesABadName();
    void rejectsWrongUsage_data();
    void rejectsWrongUsage();
    void printsHelpAndVersion_data();
    void printsHelpAndVersion();
    void explainsTheWorking_data();
    void explainsTheWorking();
    void explanationAgreesWithTheVerdict_data();
    void explanationAgreesWithTheVerdict();
    void answersEachBatchLine_data();
    void answersEachBatchLine();
    void batchKeepsOrderAcrossManyLines();
    void takesLinearTimeOnTheWorstInputs_data();
    void takesLinearTimeOnTheWorstInputs();
    void refusesAHugeArgumentUnderAMemoryLimit();
    void reportsAnOutputFailure_data();
    void reportsAnOutputFailure();
};

// Catches: a wrong verdict, names printed lower-cased or untrimmed, decomposed text not normalised,
// a length limit that is off by one or counts before normalising, "--" not ending the options, a letter lower-cased
// otherwise than by Unicode's mapping.
void TestMatchCommand::answersWithTheVerdict_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("answer");

    // The two names share no letter, so 4 + 4 = 8 letters are left, and 8 mod 6 + 1 = 3 is
    // Admirers.
    QTest::newRow("john, mary") << QStringList{"John", "Mary"} << "John and Mary are Admirers";
    // Only the e is shared. That leaves r o m o and j u l i t, 4 + 5 = 9, and 9 mod 6 + 1 = 4. The
    // second o counts again: a count of distinct letters would give 8 and another verdict.
    QTest::newRow("romeo, juliet") << QStringList{"romeo", "juliet"}
                                   << "romeo and juliet are Suitable Marriage Partners";
    QTest::newRow("ray, ruth") << QStringList{"RAY", "Ruth"} << "RAY and Ruth are Sweethearts";
    QTest::newRow("o'neil, ann-marie") << QStringList{"O'Neil", "Ann-Marie"} << "O'Neil and Ann-Marie are Admirers";
    QTest::newRow("trimmed, case kept") << QStringList{"  Mary Ann\t", "\nJohn Paul "}
                                        << "Mary Ann and John Paul are Suitable Marriage Partners";
    // The guy's name is written with e and a combining acute, the lady's with the single code
    // point é. The answer prints the composed form for both, and nothing is left over, so the
    // count is 0 and the verdict Friends.
    QTest::newRow("decomposed equals composed")
        << QStringList{u"Jose\u0301"_s, u"jos\u00E9"_s} << u"Jos\u00E9 and jos\u00E9 are Friends"_s;
    // This is the longest name accepted; refusesABadName has the row with 200. Here 199 + 199 =
    // 398 letters are left, and 398 mod 6 + 1 = 3.
    QTest::newRow("199 characters") << QStringList{QString(199, 'x'), QString(199, 'y')}
                                    << QString(199, 'x') + " and " + QString(199, 'y') + " are Admirers";
    QTest::newRow("199 characters within blanks")
        << QStringList{" " + QString(199, 'x') + " ", "y"} << QString(199, 'x') + " and y are Admirers";
    // The guy's name is 398 code points as typed but 199 characters once composed, so it passes
    // only if the limit applies to characters. The é is a different letter from the lady's e,
    // hence 199 + 1 = 200 and 200 mod 6 + 1 = 3.
    QTest::newRow("199 decomposed characters")
        << QStringList{u"e\u0301"_s.repeated(199), "e"} << QString(199, u'\u00E9') + " and e are Admirers";
    // Without the leading "--" the first name would be read as an option; rejectsWrongUsage has -x
    // refused in that way. Both hyphens cancel, which leaves x and y.
    QTest::newRow("a name after --") << QStringList{"--", "-x", "-y"} << "-x and -y are Admirers";
    QTest::newRow("options after names") << QStringList{"tom", "lucy", "--"} << "tom and lucy are Lovers";
    QTest::newRow("single hyphen is a name") << QStringList{"-", "ann-"} << "- and ann- are Suitable Marriage Partners";
    // Each İ has to become a plain i. Unicode's full lower-casing yields i with a combining dot
    // above, which would not match the lady's i and would leave letters over.
    QTest::newRow("Turkish dotted capitals")
        << QStringList{u"İSMAİL"_s, u"ismail"_s} << u"İSMAİL and ismail are Friends"_s;
    // A capital sigma has one form, while the lower-case letter has a special form at the end of a
    // word. Both must compare as the same letter for the count to reach 0.
    QTest::newRow("Greek final sigma") << QStringList{u"ΟΔΥΣΣΕΥΣ"_s, u"Οδυσσευς"_s}
                                       << u"ΟΔΥΣΣΕΥΣ and Οδυσσευς are Friends"_s;
}

void TestMatchCommand::answersWithTheVerdict()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, answer);

    const Outcome outcome = run(arguments);
    // Standard error is compared first, so that when the command refuses a case the failure report
    // shows its message rather than just a differing exit code.
    QCOMPARE(outcome.err, QByteArray());
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(QString::fromUtf8(outcome.out), answer + '\n');
}

// Catches: a name's escape sequence, line feed, tab, zero-width or bidirectional character written raw, so the
// answer drives the terminal, spans lines or hides what the name holds; a plain inner space shown as a symbol; a
// U+FEFF dropped from the start of an argument but shown after a blank; an invisible character counted.
void TestMatchCommand::showsNamesSafely_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("answer");

    // Showing a character as <U+...> and counting it are separate matters. The escape character is
    // printed in that form and still counts: e d ESC [ 3 1 n n are 8, y is 1, and 9 mod 6 + 1 = 4.
    // A zero-width space, as in the rows below, is shown the same way but adds nothing.
    QTest::newRow("escape sequence") << QStringList{u"Red\u001B[31mAnn"_s, "Mary"}
                                     << "Red<U+001B>[31mAnn and Mary are Suitable Marriage Partners";
    QTest::newRow("line feed") << QStringList{"Mary\nAnn", "John"}
                               << "Mary<U+000A>Ann and John are Suitable Marriage Partners";
    QTest::newRow("tab, zero-width space")
        << QStringList{"Jo\tAnn", u"Li\u200Bz"_s} << "Jo<U+0009>Ann and Li<U+200B>z are Suitable Marriage Partners";
    QTest::newRow("right-to-left override")
        << QStringList{u"\u202Eabc"_s, "Mary"} << "<U+202E>abc and Mary are Sweethearts";
    QTest::newRow("C1 control, delete, line separator")
        << QStringList{u"a\u009Bb\u007Fc"_s, u"x\u2028y"_s} << "a<U+009B>b<U+007F>c and x<U+2028>y are Admirers";
    // The no-break space and the ordinary space do not cancel each other. Left are j, the no-break
    // space, u and c against one space, 4 + 1 = 5, which gives verdict 6.
    QTest::newRow("no-break space shown, space kept")
        << QStringList{u"Jean\u00A0Luc"_s, "Ann Lee"} << "Jean<U+00A0>Luc and Ann Lee are Sweethearts";
    QTest::newRow("nothing visible") << QStringList{u"\u200B"_s, "Mary"} << "<U+200B> and Mary are Enemies";
    QTest::newRow("Hangul filler") << QStringList{u"\u3164"_s, "Mary"} << "<U+3164> and Mary are Enemies";
    QTest::newRow("variation selectors, Khmer inherent vowel, Mongolian selector")
        << QStringList{u"A\uFE0F\U000E0100b"_s, u"x\u17B4\u180By"_s}
        << "A<U+FE0F><U+E0100>b and x<U+17B4><U+180B>y are Enemies";
    // A combining mark with no letter before it is shown on a dotted circle, U+25CC, so that it
    // does not attach to the blank in front of it. The mark counts as a letter of its own: j o h
    // against the mark and a makes 5, verdict 6.
    QTest::newRow("a lone mark at the start of the lady's name")
        << QStringList{"John", u"\u0301Ann"_s} << u"John and \u25CC\u0301Ann are Sweethearts"_s;
    QTest::newRow("a mark after an invisible character")
        << QStringList{u"a\u200B\u0301"_s, "b"} << u"a<U+200B>\u25CC\u0301 and b are Suitable Marriage Partners"_s;
    QTest::newRow("U+FEFF at the start") << QStringList{u"\uFEFFJohn"_s, "Mary"}
                                         << "<U+FEFF>John and Mary are Admirers";
    QTest::newRow("U+FEFF after a blank")
        << QStringList{u" \uFEFFJohn"_s, "Mary"} << "<U+FEFF>John and Mary are Admirers";
}

void TestMatchCommand::showsNamesSafely()
{
    // Calls the other test's body, whose QFETCH reads from the table of the test now running. It
    // works as long as this table keeps columns named arguments and answer with the same types.
    answersWithTheVerdict();
}

// Catches: the command counting code points where the reader of a script sees one letter, or a letter where the
// reader sees none (an invisible mark, a vowel point, a tonos, a width form), unlike the game.
void TestMatchCommand::countsLettersAsTheirReadersDo_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("answer");

    QTest::newRow("right-to-left mark") << QStringList{u"Qays"_s, u"ليلى\u200F"_s}
                                        << u"Qays and ليلى<U+200F> are Admirers"_s;
    // Thumb and skin tone together are one letter, and a different one from the plain thumb. So 1
    // + 1 = 2 are left, and 2 mod 6 + 1 = 3.
    QTest::newRow("skin tone") << QStringList{u"👍🏽"_s, u"👍"_s} << u"👍🏽 and 👍 are Admirers"_s;
    QTest::newRow("couple emoji") << QStringList{u"👩‍❤️‍👨"_s, u"x"_s}
                                  << u"👩<U+200D>❤<U+FE0F><U+200D>👨 and x are Admirers"_s;
    QTest::newRow("Greek sigma") << QStringList{u"Νίκος"_s, u"Σοφία"_s} << u"Νίκος and Σοφία are Enemies"_s;
    QTest::newRow("Greek capitals") << QStringList{u"ΝΙΚΟΣ"_s, u"Σοφία"_s} << u"ΝΙΚΟΣ and Σοφία are Enemies"_s;
    // The final nun at the end of the guy's name has to cancel the ordinary nun that starts the
    // lady's. Left are two letters against one, a count of 3 and verdict 4; treated as different
    // letters they would make it 5.
    QTest::newRow("Hebrew finals") << QStringList{u"שמעון"_s, u"נעמי"_s}
                                   << u"שמעון and נעמי are Suitable Marriage Partners"_s;
    QTest::newRow("Hebrew points") << QStringList{u"שִׁמְעוֹן"_s, u"נָעֳמִי"_s}
                                   << u"שִׁמְעוֹן and נָעֳמִי are Suitable Marriage Partners"_s;
    QTest::newRow("Arabic vowel marks") << QStringList{u"مُحَمَّد"_s, u"فَاطِمَة"_s} << u"مُحَمَّد and فَاطِمَة are Friends"_s;
    // The alef with hamza and the alef with madda compare as the same bare alef. With the shared
    // meem that leaves 2 + 2 = 4 and verdict 5; kept apart, they would raise the count to 6 and
    // give Friends.
    QTest::newRow("Arabic hamza and madda") << QStringList{u"أحمد"_s, u"آمنة"_s} << u"أحمد and آمنة are Enemies"_s;
    QTest::newRow("full-width Latin") << QStringList{u"ＲＯＭＥＯ"_s, u"Juliet"_s}
                                      << u"ＲＯＭＥＯ and Juliet are Suitable Marriage Partners"_s;
}

void TestMatchCommand::countsLettersAsTheirReadersDo()
{
    answersWithTheVerdict();
}

// Catches: a refusal blamed on the wrong name, a refusal that still prints a verdict or exits 0,
// malformed UTF-8 let through, a name over the length limit accepted.
void TestMatchCommand::refusesABadName_data()
{
    QTest::addColumn<QByteArray>("guy");
    QTest::addColumn<QByteArray>("lady");
    QTest::addColumn<QByteArray>("message");

    const QByteArray guyRefused = "the guy's name is refused: " + RefusalMessage;
    const QByteArray ladyRefused = "the lady's name is refused: " + RefusalMessage;
    QTest::newRow("guy empty") << QByteArray() << QByteArray("Mary") << "the guy's name is empty: " + RefusalMessage;
    QTest::newRow("lady blanks only") << QByteArray("John") << QByteArray(" \t\n ")
                                      << "the lady's name is empty: " + RefusalMessage;
    QTest::newRow("guy doubled hyphen") << QByteArray("Ann--Marie") << QByteArray("Mary") << guyRefused;
    // The letter and its marks are 33 code points as typed, one over the limit. Composing the a
    // with its first mark would make it 32, so the row also pins that the count is not taken on
    // the composed form.
    QTest::newRow("lady's letter under 32 marks")
        << QByteArray("John") << "a" + QByteArray("\xcc\x81").repeated(32)
        << QByteArray("the lady's name holds a character of more than 32 code points");
    QTest::newRow("lady doubled apostrophe") << QByteArray("John") << QByteArray("O''Neil") << ladyRefused;
    QTest::newRow("lady doubled no-break space")
        << QByteArray("John") << QByteArray("a\xc2\xa0\xc2\xa0z") << ladyRefused;
    QTest::newRow("guy division sign") << QByteArray("x\xc3\xb7y") << QByteArray("Mary") << guyRefused;
    // Both names are bad, and the expected message is about the guy's alone: he is judged first
    // and one refusal is reported.
    QTest::newRow("both refused, guy named") << QByteArray("a  b") << QByteArray("c  d") << guyRefused;
    QTest::newRow("guy stray byte") << QByteArray("\xff") << QByteArray("Mary")
                                    << QByteArray("the guy's name is not valid UTF-8");
    QTest::newRow("lady cut sequence") << QByteArray("John") << QByteArray("Jos\xc3")
                                       << QByteArray("the lady's name is not valid UTF-8");
    QTest::newRow("lady overlong form") << QByteArray("John") << QByteArray("\xc0\xaf")
                                        << QByteArray("the lady's name is not valid UTF-8");
    QTest::newRow("guy surrogate") << QByteArray("\xed\xa0\x80") << QByteArray("Mary")
                                   << QByteArray("the guy's name is not valid UTF-8");
    QTest::newRow("guy 200 characters") << QByteArray(200, 'x') << QByteArray("Mary")
                                        << QByteArray("the guy's name is longer than 199 characters");
    // These are 400 bytes but 200 characters, and the next row has 600 bytes for the same 200, so
    // a limit measured in bytes or code points would not explain both this refusal and the
    // 199-character names accepted elsewhere.
    QTest::newRow("lady 200 two-byte characters") << QByteArray("John") << QByteArray(200, 'x').replace("x", "\xc3\xa9")
                                                  << QByteArray("the lady's name is longer than 199 characters");
    QTest::newRow("lady 200 decomposed characters")
        << QByteArray("John") << QByteArray(200, 'x').replace("x", "e\xcc\x81")
        << QByteArray("the lady's name is longer than 199 characters");
}

void TestMatchCommand::refusesABadName()
{
    QFETCH(QByteArray, guy);
    QFETCH(QByteArray, lady);
    QFETCH(QByteArray, message);

    // The names go through the shell because several rows hold bytes that are not valid UTF-8,
    // which a QStringList could not carry to the command intact.
    const Outcome outcome = runWithArgumentBytes({guy, lady});
    QCOMPARE(outcome.err, "varnel-match: " + message + '\n');
    QCOMPARE(outcome.out, QByteArray());
    // A refused name ends with 1, a wrong command line with 2, as rejectsWrongUsage expects, so a
    // script can tell the two apart.
    QCOMPARE(outcome.exitCode, 1);
}

// Catches: a wrong number of names or an unknown option answered as if it were a name, or with exit 0 or 1;
// the whole help printed instead of one line and a pointer to it; an unknown option echoed raw to the terminal.
void TestMatchCommand::rejectsWrongUsage_data()
{
    QTest::addColumn<QByteArrayList>("arguments");
    QTest::addColumn<QByteArray>("problem");

    QTest::newRow("nothing") << QByteArrayList{} << QByteArray("expected two names, got 0");
    QTest::newRow("one name") << QByteArrayList{"John"} << QByteArray("expected two names, got 1");
    QTest::newRow("three names") << QByteArrayList{"John", "Mary", "Ann"} << QByteArray("expected two names, got 3");
    QTest::newRow("explain with one name")
        << QByteArrayList{"--explain", "John"} << QByteArray("expected two names, got 1");
    QTest::newRow("short unknown option") << QByteArrayList{"-x", "Mary"} << QByteArray("unknown option '-x'");
    QTest::newRow("short options bundled") << QByteArrayList{"-hV"} << QByteArray("unknown option '-hV'");
    QTest::newRow("long unknown option") << QByteArrayList{"John", "--frobnicate", "Mary"}
                                         << QByteArray("unknown option '--frobnicate'");
    // The option ends in a line feed, which a command substitution would strip; the row therefore
    // also relies on the trailing x in runWithArgumentBytes to deliver that byte.
    QTest::newRow("unknown option with an escape sequence")
        << QByteArrayList{"--\x1b]0;owned\x07\n"} << QByteArray("unknown option '--<U+001B>]0;owned<U+0007><U+000A>'");
    // Each of the two malformed bytes is expected back as one replacement character, U+FFFD, whose
    // UTF-8 form is EF BF BD.
    QTest::newRow("unknown option not UTF-8")
        << QByteArrayList{"-\xff\x9b"} << QByteArray("unknown option '-\xef\xbf\xbd\xef\xbf\xbd'");
    QTest::newRow("batch with names") << QByteArrayList{"--batch", "John", "Mary"}
                                      << QByteArray("--batch reads the names from standard input, not arguments");
    QTest::newRow("batch and explain") << QByteArrayList{"--batch", "--explain"}
                                       << QByteArray("--batch and --explain cannot be combined");
}

void TestMatchCommand::rejectsWrongUsage()
{
    QFETCH(QByteArrayList, arguments);
    QFETCH(QByteArray, problem);

    const Outcome outcome = runWithArgumentBytes(arguments);
    QCOMPARE(outcome.err, "varnel-match: " + problem + "\nTry 'varnel-match --help'.\n");
    QCOMPARE(outcome.out, QByteArray());
    QCOMPARE(outcome.exitCode, 2);
}

// Catches: help or version sent to standard error or ending with a failure code, a version that is not the product's.
void TestMatchCommand::printsHelpAndVersion_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("outputPattern");

    // The pattern fixes the first line and then asks for at least one more line and a closing line
    // feed, so the rest of the help text can be reworded without touching this test.
    QTest::newRow("help") << QStringList{"--help"}
                          << "^Usage: varnel-match \\[--explain\\] \\[--\\] GUY LADY\n(.*\n)+$";
    QTest::newRow("-h") << QStringList{"-h"} << "^Usage: varnel-match \\[--explain\\] \\[--\\] GUY LADY\n(.*\n)+$";
    QTest::newRow("help beside names") << QStringList{"John", "--help"} << "^Usage: varnel-match";
    QTest::newRow("version") << QStringList{"--version"} << "^Quintavel Varnel 2\\.0\\.0\\.0\n$";
    QTest::newRow("-V") << QStringList{"-V"} << "^Quintavel Varnel 2\\.0\\.0\\.0\n$";
    QTest::newRow("-V after --explain") << QStringList{"--explain", "-V"} << "^Quintavel Varnel 2\\.0\\.0\\.0\n$";
}

void TestMatchCommand::printsHelpAndVersion()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, outputPattern);

    const Outcome outcome = run(arguments);
    QCOMPARE(outcome.err, QByteArray());
    QCOMPARE(outcome.exitCode, 0);
    const QString out = QString::fromUtf8(outcome.out);
    QVERIFY2(QRegularExpression(outputPattern).match(out).hasMatch(), qPrintable(out));
}

// Catches: a wrong working shown, invisible characters printed as they are, the cancel mark counted or shared, a
// name lower-cased or counted otherwise than the verdict line shows it.
void TestMatchCommand::explainsTheWorking_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("explanation");

    // The verdict line keeps the plain space, while the working shows it as ␠ so that it can be
    // seen among the letters. The shared letters are listed once each, in the order of the guy's
    // name.
    QTest::newRow("mary ann, john paul") << QStringList{"--explain", "Mary Ann", "John Paul"}
                                         << u"Mary Ann and John Paul are Suitable Marriage Partners\n"
                                            "\n"
                                            "Guy's name, lower-cased:  mary␠ann\n"
                                            "Lady's name, lower-cased: john␠paul\n"
                                            "In both, so cancelled:    a ␠ n\n"
                                            "Left of the guy's name:   m r y  (3)\n"
                                            "Left of the lady's name:  j o h p u l  (6)\n"
                                            "Count:                    3 + 6 = 9\n"
                                            "Verdict:                  9 mod 6 + 1 = 4, Suitable Marriage Partners\n"_s;
    // U+0003 is the one character here that gets a "Never counted" line. That line is expected
    // only when a name holds it.
    QTest::newRow("invisible characters") << QStringList{u"A\u0003b"_s, u"Jean\u00A0Luc"_s, "--explain"}
                                          << u"A<U+0003>b and Jean<U+00A0>Luc are Admirers\n"
                                             "\n"
                                             "Guy's name, lower-cased:  a<U+0003>b\n"
                                             "Lady's name, lower-cased: jean<U+00A0>luc\n"
                                             "Never counted:            <U+0003>, the cancel mark\n"
                                             "In both, so cancelled:    a\n"
                                             "Left of the guy's name:   b  (1)\n"
                                             "Left of the lady's name:  j e n <U+00A0> l u c  (7)\n"
                                             "Count:                    1 + 7 = 8\n"
                                             "Verdict:                  8 mod 6 + 1 = 3, Admirers\n"_s;
    // A "letters compared" line is expected only for a name whose compared letters differ from its
    // lower-cased form. U+FEFF drops out of the guy's letters, so he gets the line and the lady
    // does not.
    QTest::newRow("U+FEFF, shown and not counted") << QStringList{"--explain", u"\uFEFFJohn"_s, "Mary"}
                                                   << u"<U+FEFF>John and Mary are Admirers\n"
                                                      "\n"
                                                      "Guy's name, lower-cased:  <U+FEFF>john\n"
                                                      "Lady's name, lower-cased: mary\n"
                                                      "Guy's letters compared:   j o h n\n"
                                                      "In both, so cancelled:    none\n"
                                                      "Left of the guy's name:   j o h n  (4)\n"
                                                      "Left of the lady's name:  m a r y  (4)\n"
                                                      "Count:                    4 + 4 = 8\n"
                                                      "Verdict:                  8 mod 6 + 1 = 3, Admirers\n"_s;
    // The lower-cased line keeps the accent and the final sigma of νίκος, while the compared
    // letters have a bare ι and an ordinary σ. That is why ι and σ cancel against the lady's name.
    QTest::newRow("letters as compared") << QStringList{"--explain", u"Νίκος\u200B"_s, u"👍🏽Σοφία"_s}
                                         << u"Νίκος<U+200B> and 👍🏽Σοφία are Sweethearts\n"
                                            "\n"
                                            "Guy's name, lower-cased:  νίκος<U+200B>\n"
                                            "Lady's name, lower-cased: 👍🏽σοφία\n"
                                            "Guy's letters compared:   ν ι κ ο σ\n"
                                            "Lady's letters compared:  👍🏽 σ ο φ ι α\n"
                                            "In both, so cancelled:    ι ο σ\n"
                                            "Left of the guy's name:   ν κ  (2)\n"
                                            "Left of the lady's name:  👍🏽 φ α  (3)\n"
                                            "Count:                    2 + 3 = 5\n"
                                            "Verdict:                  5 mod 6 + 1 = 6, Sweethearts\n"_s;
    QTest::newRow("Turkish dotted capitals") << QStringList{"--explain", u"İSMAİL"_s, u"ismail"_s}
                                             << u"İSMAİL and ismail are Friends\n"
                                                "\n"
                                                "Guy's name, lower-cased:  ismail\n"
                                                "Lady's name, lower-cased: ismail\n"
                                                "In both, so cancelled:    i s m a l\n"
                                                "Left of the guy's name:   none  (0)\n"
                                                "Left of the lady's name:  none  (0)\n"
                                                "Count:                    0 + 0 = 0\n"
                                                "Verdict:                  0 mod 6 + 1 = 1, Friends\n"_s;
    QTest::newRow("nothing left") << QStringList{"--explain", "Anna", "ANNA"}
                                  << u"Anna and ANNA are Friends\n"
                                     "\n"
                                     "Guy's name, lower-cased:  anna\n"
                                     "Lady's name, lower-cased: anna\n"
                                     "In both, so cancelled:    a n\n"
                                     "Left of the guy's name:   none  (0)\n"
                                     "Left of the lady's name:  none  (0)\n"
                                     "Count:                    0 + 0 = 0\n"
                                     "Verdict:                  0 mod 6 + 1 = 1, Friends\n"_s;
}

void TestMatchCommand::explainsTheWorking()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, explanation);

    const Outcome outcome = run(arguments);
    QCOMPARE(outcome.err, QByteArray());
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(QString::fromUtf8(outcome.out), explanation);
}

// Catches: an explanation whose count disagrees with the verdict the engine computed.
void TestMatchCommand::explanationAgreesWithTheVerdict_data()
{
    QTest::addColumn<QString>("guy");
    QTest::addColumn<QString>("lady");

    // The rows give names without an expected verdict: the test checks that the parts of the
    // explanation agree with one another, so a new row needs no arithmetic.
    QTest::newRow("john, mary") << "john"
                                << "mary";
    QTest::newRow("peter, susan") << "peter"
                                  << "susan";
    QTest::newRow("aaa, a") << "aaa"
                            << "a";
    QTest::newRow("jo ann, jo") << "jo ann"
                                << "jo";
    QTest::newRow("josé, josée") << u"jos\u00E9"_s << u"jose\u0301e"_s;
    // The shared letters are q to t. The guy keeps 16 letters in each of 10 rounds, 160, since the
    // cut-off 200th letter is a t; the lady keeps 6 in each of 20 rounds less one cut-off z, 119.
    // The count is 279, and 279 mod 6 + 1 = 4.
    QTest::newRow("199 mixed, 199 mixed")
        << QString("abcdefghijklmnopqrst").repeated(10).left(199) << QString("qrstuvwxyz").repeated(20).left(199);
    QTest::newRow("cancel marks") << u"\u0003a\u0003"_s << u"\u0003b"_s;
    // These characters lie above U+FFFF and take two UTF-16 units each. U+10400 is the capital of
    // U+10428, so they cancel only if whole code points, not single units, are lower-cased.
    QTest::newRow("astral characters") << u"\U0001F600a\U00010400"_s << u"\U0001F600b\U00010428"_s;
    QTest::newRow("greek capitals") << u"ΣΩΚΡΑΤΗΣ"_s << u"ξανθιππη"_s;
}

void TestMatchCommand::explanationAgreesWithTheVerdict()
{
    QFETCH(QString, guy);
    QFETCH(QString, lady);

    const Outcome outcome = run({"--explain", guy, lady});
    QCOMPARE(outcome.exitCode, 0);
    const QString out = QString::fromUtf8(outcome.out);
    // The dot does not match a line feed, and the first match is taken, so this captures the
    // verdict from the first line. The other two patterns start with a line feed and so hold to
    // the start of a later line.
    const auto verdictLine = QRegularExpression(" are (.+)\n").match(out);
    const auto countLine = QRegularExpression("\nCount: +(\\d+) \\+ (\\d+) = (\\d+)\n").match(out);
    const auto workingLine = QRegularExpression("\nVerdict: +(\\d+) mod 6 \\+ 1 = (\\d), (.+)\n").match(out);
    QVERIFY2(verdictLine.hasMatch() && countLine.hasMatch() && workingLine.hasMatch(), qPrintable(out));

    const int count = countLine.captured(3).toInt();
    // Ties the chain together: the two parts add up to the count, the same count enters the
    // verdict line, its remainder plus 1 gives the number, and the words equal those of the first
    // line.
    QCOMPARE(countLine.captured(1).toInt() + countLine.captured(2).toInt(), count);
    QCOMPARE(workingLine.captured(1).toInt(), count);
    QCOMPARE(workingLine.captured(2).toInt(), count % 6 + 1);
    QCOMPARE(workingLine.captured(3), verdictLine.captured(1));
}

// Catches: a lost or doubled answer, a line end other than LF accepted wrongly, a bad line that stops the
// batch, an over-long line held or split into several answers, the CR of a CR LF end counted against the limit,
// a name read otherwise than in the other modes.
void TestMatchCommand::answersEachBatchLine_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("answers");

    const QByteArray guyRefused = "0\tthe guy's name is refused: " + RefusalMessage + '\n';
    QTest::newRow("nothing") << QByteArray() << QByteArray();
    QTest::newRow("LF") << QByteArray("John\tMary\nRay\tRuth\n") << QByteArray("3\tAdmirers\n6\tSweethearts\n");
    QTest::newRow("CRLF") << QByteArray("John\tMary\r\nRay\tRuth\r\n") << QByteArray("3\tAdmirers\n6\tSweethearts\n");
    QTest::newRow("no final line feed") << QByteArray("John\tMary\nRay\tRuth")
                                        << QByteArray("3\tAdmirers\n6\tSweethearts\n");
    QTest::newRow("blanks around names") << QByteArray(" John \t Mary \n") << QByteArray("3\tAdmirers\n");
    // A line holding just a CR before its LF counts as empty too, and each empty line still gets
    // an answer, so answers stay matched to input lines by position.
    QTest::newRow("empty line") << QByteArray("\n\r\nJohn\tMary\n")
                                << QByteArray("0\tempty line\n0\tempty line\n3\tAdmirers\n");
    QTest::newRow("no tab") << QByteArray("John Mary\n") << QByteArray("0\tline without exactly one tab\n");
    QTest::newRow("two tabs") << QByteArray("John\t\tMary\n") << QByteArray("0\tline without exactly one tab\n");
    QTest::newRow("empty names") << QByteArray("\tMary\nJohn\t \n")
                                 << "0\tthe guy's name is empty: " + RefusalMessage +
                                        "\n0\tthe lady's name is empty: " + RefusalMessage + '\n';
    QTest::newRow("refused name") << QByteArray("Ann--Marie\tMary\n") << guyRefused;
    QTest::newRow("invalid UTF-8") << QByteArray("John\tMar\xe9\n\xc3\tMary\n")
                                   << QByteArray("0\tthe lady's name is not valid UTF-8\n"
                                                 "0\tthe guy's name is not valid UTF-8\n");
    QTest::newRow("name too long") << "John\t" + QByteArray(200, 'y') + '\n'
                                   << QByteArray("0\tthe lady's name is longer than 199 characters\n");
    QTest::newRow("199 characters") << QByteArray(199, 'x') + '\t' + QByteArray(199, 'y') + '\n'
                                    << QByteArray("3\tAdmirers\n");
    QTest::newRow("line too long") << "John\t" + QByteArray(100000, 'y') + '\n' << QByteArray("0\tline too long\n");
    QTest::newRow("last line too long") << "John\tMary\n" + QByteArray(100000, 'y')
                                        << QByteArray("3\tAdmirers\n0\tline too long\n");
    QTest::newRow("U+FEFF at the start of a later line and after a blank")
        << QByteArray("Ray\tRuth\n\xef\xbb\xbfJohn\tMary\n \xef\xbb\xbfJohn\tMary\n")
        << QByteArray("6\tSweethearts\n3\tAdmirers\n3\tAdmirers\n");
    // A mark at the very start of the input is removed before the first line is read, unlike the
    // U+FEFF in the row above, which belongs to a name and is merely left out of the count.
    QTest::newRow("UTF-8 byte-order mark at the start of the input")
        << QByteArray("\xef\xbb\xbfJohn\tMary\r\nRay\tRuth\r\n") << QByteArray("3\tAdmirers\n6\tSweethearts\n");
    // The second letter of the lady's name is ä, E4 00 in this encoding. Dropping the zero bytes
    // would leave a lone E4, which is malformed UTF-8, so the row passes only with a real
    // conversion.
    QTest::newRow("UTF-16 with its mark, as PowerShell 5 writes it")
        << QByteArray("\xff\xfeJ\0o\0h\0n\0\t\0M\0\xe4\0r\0y\0\r\0\n\0R\0a\0y\0\t\0R\0u\0t\0h\0\r\0\n\0", 42)
        << QByteArray("3\tAdmirers\n6\tSweethearts\n");
    QTest::newRow("Turkish and Greek capitals")
        << u"İSMAİL\tismail\nΟΔΥΣΣΕΥΣ\tΟδυσσευς\n"_s.toUtf8() << QByteArray("1\tFriends\n1\tFriends\n");
    // The explicit length of 30 is needed because a QByteArray made from a plain literal would end
    // at the first NUL. A NUL inside a name is an error, whereas one at its end is trimmed like a
    // blank: john and jo leave h n, a count of 2 and verdict 3.
    QTest::newRow("NUL inside a name, NUL trimmed at its end")
        << QByteArray("jo\0hn\tjo\nJos\xc3\xa9\tan\0na\njohn\0\tjo\n", 30)
        << QByteArray("0\tthe guy's name holds a NUL character\n0\tthe lady's name holds a NUL character\n"
                      "3\tAdmirers\n");
    // The limit is 8192 bytes without the line end. The blanks are trimmed from the lady's name,
    // so a line of exactly that length still gets the ordinary answer for John and Mary.
    QTest::newRow("line of 8192 bytes, LF") << batchLineOfBytes(8192) + '\n' << QByteArray("3\tAdmirers\n");
    QTest::newRow("line of 8192 bytes, CR LF") << batchLineOfBytes(8192) + "\r\n" << QByteArray("3\tAdmirers\n");
    QTest::newRow("line of 8193 bytes, LF") << batchLineOfBytes(8193) + '\n' << QByteArray("0\tline too long\n");
    QTest::newRow("line of 8193 bytes, CR LF") << batchLineOfBytes(8193) + "\r\n" + "Ray\tRuth\n"
                                               << QByteArray("0\tline too long\n6\tSweethearts\n");
    // The order of the checks shows here: 20000 tabs are reported as too long, not as a wrong
    // number of tabs, and the line with the byte FF is reported for its missing tab, not for its
    // encoding. Peter and Susan share nothing, and 10 mod 6 + 1 = 5.
    QTest::newRow("bad lines between good ones")
        << "John\tMary\nbad\nRay\tRuth\n" + QByteArray(20000, '\t') + "\nTom\tLucy\n\xff\n\nPeter\tSusan\n"
        << QByteArray("3\tAdmirers\n0\tline without exactly one tab\n6\tSweethearts\n0\tline too long\n2\tLovers\n"
                      "0\tline without exactly one tab\n0\tempty line\n5\tEnemies\n");
}

// Catches: a name normalised before its length is measured, so that Qt's reordering of a long run of combining
// marks takes time quadratic in its length (seconds for one argument, half a minute for a batch of such lines).
void TestMatchCommand::takesLinearTimeOnTheWorstInputs_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("answers");
    QTest::addColumn<QByteArray>("errors");

    // The two marks have different combining classes, 230 and 220, so normalising has to move
    // every second mark in front of the others. At 1 + 4 × 32000 = 128001 bytes the name stays
    // just under the 128 KiB that Linux allows for a single argument.
    const QString flood = u"a"_s + u"\u0301\u0316"_s.repeated(32000);
    QTest::newRow("one name") << QStringList{flood, u"b"_s} << QByteArray() << QByteArray()
                              << QByteArray("varnel-match: the guy's name is longer than 199 characters\n");
    // The line is 1 + 4 × 2047 + 2 = 8191 bytes without its line feed, just inside the batch limit
    // of 8192, so it reaches the checks on names instead of being answered as too long.
    const QByteArray line = "a" + QByteArray("\xcc\x81\xcc\x96").repeated(2047) + "\tb\n";
    QTest::newRow("a thousand batch lines")
        << QStringList{u"--batch"_s} << line.repeated(1000)
        << QByteArray("0\tthe guy's name holds a character of more than 32 code points\n").repeated(1000)
        << QByteArray();
}

void TestMatchCommand::takesLinearTimeOnTheWorstInputs()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, answers);
    QFETCH(QByteArray, errors);

    constexpr int Limit = 3000; // milliseconds; a fraction of a second here, 7.6 s and 30 s when quadratic
    // Does not use finish, whose two-minute wait ends the whole program; here a slow command
    // should fail one row and let the others run.
    QProcess process;
    QElapsedTimer timer;
    timer.start();
    process.start(MatchCommand, arguments);
    QVERIFY(process.waitForStarted());
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(Limit)) {
        process.kill();
        // Waits for the killed process to be gone before QFAIL returns, so the QProcess is not
        // destroyed while its child is still running.
        process.waitForFinished();
        QFAIL("varnel-match did not answer within 3 s");
    }
    // The wait above has its own limit, counted from that call. The timer also covers starting the
    // process and queuing the input.
    QVERIFY2(timer.elapsed() < Limit, qPrintable(QString::number(timer.elapsed()) + u" ms"_s));
    QCOMPARE(process.readAllStandardOutput(), answers);
    QCOMPARE(process.readAllStandardError(), errors);
}

// Catches: an argument decoded into memory before its length is measured, so that a long one under a memory limit
// ends in std::bad_alloc instead of the refusal a user can act on.
void TestMatchCommand::refusesAHugeArgumentUnderAMemoryLimit()
{
    // The shell's limit is in KiB, so 51200 is 50 MiB of address space. The exec keeps the limit
    // for the command, and the && stops the command from running without one if setting it fails.
    const QString underLimit = u"ulimit -v 51200 && exec \"$0\" \"$@\""_s;
    const auto runUnderLimit = [&](const QString& guy) {
        QProcess process;
        process.start(u"/bin/sh"_s, {u"-c"_s, underLimit, MatchCommand, guy, u"Mary"_s});
        return finish(process, {});
    };
    // A short name is tried first to learn whether the command can run at all under this limit.
    // Without that probe, a build that needs more address space would look like a failure of the
    // long-name check.
    if (runUnderLimit(u"John"_s).exitCode != 0)
        QSKIP("this build of varnel-match does not start under the memory limit (a sanitizer reserves more)");
    // 130000 bytes is close to the longest single argument Linux passes on, 131072 bytes with its
    // closing NUL; a longer one would keep the process from starting.
    const Outcome outcome = runUnderLimit(QString(130000, u'a'));
    QCOMPARE(outcome.err, QByteArray("varnel-match: the guy's name is longer than 199 characters\n"));
    QCOMPARE(outcome.exitCode, 1);
}

void TestMatchCommand::answersEachBatchLine()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, answers);

    const Outcome outcome = run({"--batch"}, input);
    // Bad lines are answered on standard output with a leading 0 where a verdict has 1 to 6. They
    // leave standard error empty and the exit code at 0.
    QCOMPARE(outcome.err, QByteArray());
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(outcome.out, answers);
}

// Catches: lines lost, doubled or reordered where a line straddles two reads or the output is written in parts.
void TestMatchCommand::batchKeepsOrderAcrossManyLines()
{
    constexpr int Lines = 60000;
    QByteArray input;
    QByteArray answers;
    for (int i = 0; i < Lines; ++i) {
        input += longBatchLine(i);
        answers += longBatchAnswer(i);
        // Halfway through, one line of 3 MiB goes in. It must give a single answer, and the lines
        // after it must still match theirs.
        if (i == Lines / 2) {
            input += QByteArray(3 << 20, 'z') + '\n';
            answers += "0\tline too long\n";
        }
    }

    const Outcome outcome = run({"--batch"}, input);
    QCOMPARE(outcome.exitCode, 0);
    // Comparing the number of answers first tells a lost or doubled line apart from a wrong one,
    // which the comparison of the full text would not show as plainly.
    QCOMPARE(outcome.out.count('\n'), answers.count('\n'));
    QCOMPARE(outcome.out, answers);
}

// Catches: an answer lost to a full disk while the command still exits 0.
void TestMatchCommand::reportsAnOutputFailure_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");

    // One row for each kind of output, since each must notice the failed write by itself. The
    // batch row has a single short line, so its error may not surface before buffered output is
    // flushed at the end.
    QTest::newRow("verdict") << QStringList{"John", "Mary"} << QByteArray();
    QTest::newRow("explanation") << QStringList{"--explain", "John", "Mary"} << QByteArray();
    QTest::newRow("batch") << QStringList{"--batch"} << QByteArray("John\tMary\n");
    QTest::newRow("help") << QStringList{"--help"} << QByteArray();
}

void TestMatchCommand::reportsAnOutputFailure()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);

    QProcess process;
    // Must be set before start. On Linux, /dev/full fails every write with "no space left", which
    // stands in for a full disk. As the output goes to that device, the Outcome's out stays empty
    // and is not compared.
    process.setStandardOutputFile(u"/dev/full"_s);
    process.start(MatchCommand, arguments);
    const Outcome outcome = finish(process, input);
    QCOMPARE(outcome.exitCode, 1);
    QCOMPARE(outcome.err, QByteArray("varnel-match: cannot write standard output: No space left on device\n"));
}

// No application object is created; QProcess works here because its blocking waitFor calls need no
// event loop. The moc file included below holds the meta-object code for the Q_OBJECT class
// defined in this source file.
QTEST_APPLESS_MAIN(TestMatchCommand)
#include "tst_matchcommand.moc"
