// The file dialogs of the modal seam in the programs.
#include "shell/testing/ShellFixture.h"
#include "shell/ui/FensterDialoge.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTimer>

#include <fstream>

using namespace shell;

using DateiDialogTest = ShellFixture;

TEST_F(DateiDialogTest, StartInTheGivenFolderAndSaveAsksBeforeOverwritingTheNameWithItsExtension)
{
    // A file already in the folder; the save dialog below chooses another name, "neu".
    std::ofstream(daten.file("alt.fgl")) << "1\r\n";
    FensterDialoge fenster;
    const DateiDialog d{"Spieldatei speichern unter", "Spieldateien (*.fgl)", daten.path(), "fgl"};
    for (bool speichern : {true, false}) {
        bool gesehen = false;
        // The zero timer fires only once the modal dialog's event loop runs, so it inspects and
        // ends the dialog that the blocking call below opened.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            gesehen = true;
            EXPECT_EQ(dialog->windowTitle().toStdString(), d.titel);
            EXPECT_EQ(QDir(dialog->directory()).canonicalPath(),
                      QDir(QString::fromStdString(daten.path())).canonicalPath());
            // Overwrite confirmation must stay switched on.
            EXPECT_FALSE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
            EXPECT_EQ(dialog->acceptMode(),
                      speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
            if (speichern) {
                EXPECT_EQ(dialog->defaultSuffix().toStdString(), "fgl");
                dialog->selectFile(QStringLiteral("neu"));
                // "neu" plus the default suffix fgl makes neu.fgl, which is the name the save call
                // returns.
                QMetaObject::invokeMethod(dialog, "accept");
            } else {
                dialog->reject();
            }
        });
        const std::string name =
            speichern ? fenster.dateiSpeichern(*u, d) : fenster.dateiOeffnen(*u, d);
        EXPECT_TRUE(gesehen);
        // A cancelled open dialog returns an empty name.
        EXPECT_EQ(name, speichern ? daten.file("neu.fgl") : "");
    }
}
