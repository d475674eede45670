#include "platform/Dateiauswahl.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QRegularExpression>

namespace zolmira {

namespace {

// "*.png" in "PNG-Bild (*.png)" gives "png"; a filter without such a pattern gives nothing.
QString endungDesFilters(const QString& filter) {
    static const QRegularExpression muster(R"(\(\*\.(\w+))");
    return muster.match(filter).captured(1);
}

// Without a fixed suffix, a typed name gets that of the filter chosen when the user accepts.
class Dateidialogfenster : public QFileDialog {
  public:
    Dateidialogfenster(QWidget* eltern, bool endungNachFilter)
        : QFileDialog(eltern), endungNachFilter_(endungNachFilter) {}

  protected:
    void accept() override {
        if (endungNachFilter_) setDefaultSuffix(endungDesFilters(selectedNameFilter()));
        QFileDialog::accept();
    }

  private:
    bool endungNachFilter_;
};

class QtDateiauswahlanzeige : public Dateiauswahlanzeige {
  public:
    std::optional<Dateiwahl> waehlen(const Dateiauswahl& auswahl) override {
        Dateidialogfenster dialog(QApplication::activeWindow(), auswahl.standardendung.isEmpty());
        const bool speichern = auswahl.art == Dateiauswahlart::Speichern;
        dialog.setAcceptMode(speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        // A typed name of a file that does not exist is let through; opening it tells why not.
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !auswahl.ueberschreibenBestaetigen);
        if (!auswahl.titel.isEmpty()) dialog.setWindowTitle(auswahl.titel);
        dialog.setNameFilters(auswahl.filter);
        dialog.setDefaultSuffix(auswahl.standardendung);
        if (!auswahl.anfangsordner.isEmpty()) {
            dialog.setDirectory(QDir::current().absoluteFilePath(auswahl.anfangsordner));
        }
        if (!auswahl.vorschlag.isEmpty()) dialog.selectFile(auswahl.vorschlag);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
            return std::nullopt;
        }
        const auto filter =
            std::max<qsizetype>(0, auswahl.filter.indexOf(dialog.selectedNameFilter()));
        return Dateiwahl{dialog.selectedFiles().front(), static_cast<int>(filter)};
    }
};

}  // namespace

Dateiauswahlanzeige& echteDateiauswahlanzeige() {
    static QtDateiauswahlanzeige anzeige;
    return anzeige;
}

bool Dateidialog::ausfuehren() {
    Dateiauswahl auswahl = einstellungen;
    if (!dateiname.isEmpty()) auswahl.vorschlag = dateiname;
    const auto wahl = dateiauswahlanzeige().waehlen(auswahl);
    if (!wahl) return false;
    dateiname = wahl->datei;
    filter = wahl->filter;
    return true;
}

}  // namespace zolmira
