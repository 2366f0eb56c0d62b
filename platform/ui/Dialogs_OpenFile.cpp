/*
 * Turns the "|"-separated filter text into Qt name filters and runs a modal QFileDialog for one
 * existing file. Execute hands the public fields to the dialog and writes FileName and FilterIndex
 * back only after the user has confirmed a file, so a cancelled dialog leaves them as they were.
 * The filter list serves twice, to preselect a filter and to find the chosen one again, so it must
 * keep the order of the pairs.
 */
#include "platform/ui/Dialogs_OpenFile.h"
#include "platform/ui/TextCoding.h"

#include "platform/ui/FormOwner.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

TOpenDialog::TOpenDialog(TComponent* AOwner) : TComponent(AOwner)
{}

QStringList OpenDialogNameFilters(const std::string& Filter)
{
    const QStringList parts = ToQString(Filter).split(QLatin1Char('|'));
    QStringList filters;
    // A last part without a partner is dropped, and an empty text gives no filters.
    // "Tables|*.dat;*.idx" becomes "Tables (*.dat *.idx)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& pattern : patterns) {
            pattern = pattern.trimmed();
            if (pattern == QLatin1String("*.*"))
                pattern = QStringLiteral("*");
        }
        filters << parts[i] + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filters;
}

bool TOpenDialog::Execute()
{
    // A child window of the main window, so that it shows above it on every window system.
    WaitForMainWindowMapped();
    QFileDialog dialog(DialogOwner());
    // The same dialog on every platform, also without a desktop behind it.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (!Title.empty())
        dialog.setWindowTitle(ToQString(Title));

    const QStringList filters = OpenDialogNameFilters(Filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        if (FilterIndex >= 1 && FilterIndex <= filters.size())
            dialog.selectNameFilter(filters[FilterIndex - 1]);
    }
    dialog.setDirectory(InitialDir.empty() ? QDir::currentPath() : ToQString(InitialDir));
    if (!FileName.empty())
        dialog.selectFile(ToQString(FileName));

    if (dialog.exec() != QDialog::Accepted)
        return false;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty())
        return false;
    FileName = FromQString(QFileInfo(chosen.first()).absoluteFilePath());
    // Without filters indexOf gives -1 and FilterIndex keeps its value; otherwise the 0-based
    // position becomes 1-based.
    const int index = static_cast<int>(filters.indexOf(dialog.selectedNameFilter()));
    if (index >= 0)
        FilterIndex = index + 1;
    return true;
}
