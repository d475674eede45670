#include "platform/Eintragswahl.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/Dialograhmen.h"

namespace zolmira {

namespace {

class Listenwahl : public Eintragswahl {
  public:
    std::optional<int> waehlen(const QString& titel, const QStringList& namen) override {
        QDialog dialog(QApplication::activeWindow());
        dialog.setObjectName("Eintragswahl");
        dialog.setWindowTitle(titel);
        dialograhmenSetzen(dialog);
        auto* liste = new QListWidget(&dialog);
        liste->setObjectName("Eintraege");
        liste->addItems(namen);
        liste->setCurrentRow(0);
        auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        knoepfe->button(QDialogButtonBox::Ok)->setText("OK");
        knoepfe->button(QDialogButtonBox::Cancel)->setText("Abbrechen");
        QObject::connect(knoepfe, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
        QObject::connect(knoepfe, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
        QObject::connect(liste, &QListWidget::itemActivated, &dialog, &QDialog::accept);
        auto* aufbau = new QVBoxLayout(&dialog);
        aufbau->addWidget(liste);
        aufbau->addWidget(knoepfe);
        dialog.resize(320, 420);
        if (dialog.exec() != QDialog::Accepted || liste->currentRow() < 0) return std::nullopt;
        return liste->currentRow();
    }
};

}  // namespace

Eintragswahl& echteEintragswahl() {
    static Listenwahl wahl;
    return wahl;
}

}  // namespace zolmira
