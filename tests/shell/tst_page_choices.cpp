// The choice widgets of every settings-style page, through the shell's page registry, on images
// whose settings blocks hold erased (0xFF), noisy or zero bytes: a load and a save change nothing;
// an explicit choice of what a combo box or check box already shows writes that choice, as a
// choice of another item and then of this one does; a combo box without a current item writes
// nothing of its own; a change of one field leaves every other field showing what it showed.

#include "dialog_answer.h"
#include "run_folder.h"
#include "settings_fixtures.h"
#include "window_pages.h"  // links every room, so every page registers itself

#include "shell/settings_keys.h"

#include <QScopeGuard>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

struct Page_Under_Test
{
    const Page_Hooks *Hooks = nullptr;
    std::unique_ptr<QWidget> Holder{new QWidget};
    QWidget *Page = nullptr;

    void Load(DATA_FILE_READ_WRITE &image) const
    {
        Hooks->Load(Page, &image, false);
        QCoreApplication::processEvents();
    }
    void Save(DATA_FILE_READ_WRITE &image) const { Hooks->Save(Page, &image); }
};

}  // namespace

Q_DECLARE_METATYPE(Rewritten)

class Tst_Page_Choices : public QObject
{
    Q_OBJECT

private slots:
    void init() { Dialog_Answer::Clear(); }
    void cleanup() { QCOMPARE(Dialog_Answer::Pending(), 0); }

    void Choices_data();
    void Choices();
};

void Tst_Page_Choices::Choices_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("argument");
    QTest::addColumn<int>("fill");
    QTest::addColumn<bool>("functions");  // every optional function offered, or none
    QTest::addColumn<bool>("english");    // the lists in English: the pages that map texts to codes
    QTest::addColumn<Rewritten>("rewritten");
    QTest::addColumn<QStringList>("followers");  // "box>widget": the widget shows what the box selects
    // Boxes whose every stored value shows as one of their items: a choice of the shown one has
    // nothing to put right.
    QTest::addColumn<QStringList>("always_clean");

    const struct
    {
        Fill_Kind Kind;
        const char *Name;
    } fills[] = {{Erased, "erased"}, {Noise, "noise"}, {Zero, "zero"}};
    for (const Settings_Page &page : Settings_Pages()) {
        for (const auto &fill : fills) {
            for (int run = 0; run < 3; ++run) {
                const bool functions = run != 1;
                const bool english = run == 2;
                QTest::addRow("%s, %s, %s%s", page.Name, fill.Name, functions ? "all functions" : "no functions",
                              english ? ", English" : "")
                    << int(page.Id) << page.Argument << int(fill.Kind) << functions << english << page.Rewrites
                    << page.Followers << page.Always_Clean;
            }
        }
    }
}

void Tst_Page_Choices::Choices()
{
    QFETCH(int, page);
    QFETCH(int, argument);
    QFETCH(int, fill);
    QFETCH(bool, functions);
    QFETCH(bool, english);
    QFETCH(Rewritten, rewritten);
    QFETCH(QStringList, followers);
    QFETCH(QStringList, always_clean);
    Run_Folder folder;
    QVERIFY(folder.Is_Valid());
    for (const QString &key : {Settings_Key::FUNCTION_GPS(), Settings_Key::FUNCTION_BT(), Settings_Key::FUNCTION_WX(),
                               Settings_Key::FUNCTION_FM_RADIO(), Settings_Key::FUNCTION_SCRAMBLE(),
                               Settings_Key::FUNCTION_VFO(), Settings_Key::FUNCTION_NOISE_CANCEL()})
        folder.Set_Setting(key, functions ? 1 : 0);
    const QString filled = Filled_Image_Text(Fill_Kind(fill));
    QTranslator translator;
    if (english) {
        QVERIFY(translator.load(QStringLiteral(KVR_APP_DIR "/Config/English.qm")));
        QCoreApplication::installTranslator(&translator);
    }
    const auto remove_translator = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });

    Page_Under_Test under;
    under.Hooks = Find_Page_Hooks(Page_Id(page));
    QVERIFY(under.Hooks && under.Hooks->Create && under.Hooks->Load && under.Hooks->Save);
    under.Page = under.Hooks->Create(under.Holder.get(), argument);
    QVERIFY(under.Page);

    // Open, then save: nothing changes but what the page always rewrites. The choices start from
    // the saved image, so that those rewrites are not taken for their work.
    QString saved;
    {
        DATA_FILE_READ_WRITE image = Image_Of(filled);
        under.Load(image);
        under.Save(image);
        const QString changed = Differences(filled, image.Ram_File_Text, rewritten);
        QVERIFY2(changed.isEmpty(), qPrintable(QStringLiteral("load and save changed ") + changed));
        saved = image.Ram_File_Text;
    }

    QVector<Choice> choices;
    for (QComboBox *box : under.Page->findChildren<QComboBox *>()) {
        if (Reachable(box, under.Page) && box->count() > 0)
            choices.append({box, nullptr});
    }
    for (QCheckBox *box : under.Page->findChildren<QCheckBox *>()) {
        if (Reachable(box, under.Page))
            choices.append({nullptr, box});
    }

    QStringList faults;
    for (const Choice &choice : choices) {
        if (!choice.Has_Other())
            continue;
        const QString name = Name_Of(choice.Widget());
        DATA_FILE_READ_WRITE direct = Image_Of(saved);
        under.Load(direct);
        const QMap<QString, QString> loaded = Shown(under.Page);
        const int shown = choice.Shown_Item();
        const bool shows_nothing = choice.Box && choice.Box->currentIndex() < 0;
        choice.Choose_Shown(shown);
        under.Save(direct);

        // The same choice made as a change: another item first, saved and loaded again.
        DATA_FILE_READ_WRITE changed = Image_Of(saved);
        under.Load(changed);
        choice.Choose_Other(shown);
        under.Save(changed);
        under.Load(changed);
        QMap<QString, QString> others = Shown(under.Page);
        QMap<QString, QString> before = loaded;
        others.remove(name);
        before.remove(name);
        for (auto it = before.begin(); it != before.end(); ++it) {
            if (others.value(it.key()) != it.value() && !followers.contains(name + QLatin1Char('>') + it.key()))
                faults << QStringLiteral("%1 changed: %2 now shows %3 instead of %4")
                              .arg(name, it.key(), others.value(it.key()), it.value());
        }
        choice.Choose_Back(shown);
        under.Save(changed);
        if (direct.Ram_File_Text != changed.Ram_File_Text && !always_clean.contains(name))
            faults << QStringLiteral("%1: choosing %2 %3 writes %4")
                          .arg(name, shows_nothing ? QStringLiteral("the first item where nothing shows")
                                                   : QStringLiteral("what it shows"),
                               choice.Box ? choice.Box->itemText(shown) : QStringLiteral("(clicked twice)"),
                               Differences(changed.Ram_File_Text, direct.Ram_File_Text));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 12).join(QLatin1Char('\n'))));
}

QTEST_MAIN(Tst_Page_Choices)
#include "tst_page_choices.moc"
