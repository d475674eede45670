#include "platform/Meldung.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <map>

#include "platform/Dialograhmen.h"
#include "platform/Wortanzeige.h"
#include "platform/Zentrieren.h"

namespace zolmira {

namespace {

bool hat(const std::vector<Knopf>& knoepfe, Knopf knopf) {
    return std::find(knoepfe.begin(), knoepfe.end(), knopf) != knoepfe.end();
}

QMessageBox::Icon qtSymbol(Symbol symbol) {
    switch (symbol) {
        case Symbol::Frage:
            return QMessageBox::Question;
        case Symbol::Ausrufezeichen:
            return QMessageBox::Warning;
        case Symbol::Information:
            return QMessageBox::Information;
        case Symbol::Stopp:
            return QMessageBox::Critical;
        case Symbol::Keins:
            break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::ButtonRole rolle(Knopf knopf) {
    switch (knopf) {
        case Knopf::Ja:
            return QMessageBox::YesRole;
        case Knopf::Nein:
            return QMessageBox::NoRole;
        case Knopf::OK:
        case Knopf::Wiederholen:
            break;
    }
    return QMessageBox::AcceptRole;
}

// A message box that centres itself on its screen once Qt has given it its final size, and
// ignores Esc when none of its buttons answers it (Qt would take a lone button for Esc).
class Meldungsbox : public QMessageBox {
  public:
    explicit Meldungsbox(bool escapeErlaubt) : escapeErlaubt_(escapeErlaubt) {
        dialograhmenSetzen(*this);
    }

  protected:
    void showEvent(QShowEvent* ereignis) override {
        QMessageBox::showEvent(ereignis);
        zentrieren(*this);
    }
    void keyPressEvent(QKeyEvent* ereignis) override {
        if (ereignis->key() == Qt::Key_Escape && !escapeErlaubt_) {
            ereignis->accept();
            return;
        }
        QMessageBox::keyPressEvent(ereignis);
    }

  private:
    bool escapeErlaubt_;
};

class QtMeldungsanzeige : public Meldungsanzeige {
  public:
    Knopf zeigen(const Meldung& meldung) override {
        const auto escape = escapeknopf(meldung.knoepfe);
        Meldungsbox box(escape.has_value());
        box.setWindowTitle(meldung.titel);
        box.setIcon(qtSymbol(meldung.symbol));
        box.setText(meldung.text);
        box.setTextFormat(Qt::PlainText);
        std::map<QAbstractButton*, Knopf> antworten;
        for (Knopf knopf : meldung.knoepfe) {
            QPushButton* taste = box.addButton(knopftext(knopf), rolle(knopf));
            antworten[taste] = knopf;
            if (knopf == standardknopf(meldung.knoepfe)) box.setDefaultButton(taste);
            if (knopf == escape) box.setEscapeButton(taste);
        }
        box.exec();
        const auto gewaehlt = antworten.find(box.clickedButton());
        return gewaehlt != antworten.end() ? gewaehlt->second
                                           : escape.value_or(standardknopf(meldung.knoepfe));
    }

    void wortZeigen(const QString& wort) override { speicherinhaltZeigen(wort); }
};

Knopf zeigen(Meldungsart art, const QString& text, std::vector<Knopf> knoepfe) {
    return meldungsanzeige().zeigen(meldung(art, text, std::move(knoepfe)));
}

}  // namespace

Meldung meldung(Meldungsart art, const QString& text, std::vector<Knopf> knoepfe) {
    switch (art) {
        case Meldungsart::Bestaetigung:
            return {"Bestätigen", Symbol::Frage, text, std::move(knoepfe)};
        case Meldungsart::Warnung:
            return {"Warnung", Symbol::Ausrufezeichen, text, std::move(knoepfe)};
        case Meldungsart::Information:
            return {"Informationen", Symbol::Information, text, std::move(knoepfe)};
        case Meldungsart::Fehler:
            break;
    }
    return {"Fehler", Symbol::Stopp, text, std::move(knoepfe)};
}

QString knopftext(Knopf knopf) {
    switch (knopf) {
        case Knopf::Ja:
            return "&Ja";
        case Knopf::Nein:
            return "&Nein";
        case Knopf::Wiederholen:
            return "&Wiederholen";
        case Knopf::OK:
            break;
    }
    return "OK";
}

Knopf standardknopf(const std::vector<Knopf>& knoepfe) {
    for (Knopf knopf : {Knopf::OK, Knopf::Ja, Knopf::Wiederholen}) {
        if (hat(knoepfe, knopf)) return knopf;
    }
    return knoepfe.empty() ? Knopf::OK : knoepfe.front();
}

std::optional<Knopf> escapeknopf(const std::vector<Knopf>& knoepfe) {
    for (Knopf knopf : {Knopf::Nein, Knopf::OK}) {
        if (hat(knoepfe, knopf)) return knopf;
    }
    return std::nullopt;
}

Meldungsanzeige& echteMeldungsanzeige() {
    static QtMeldungsanzeige anzeige;
    return anzeige;
}

bool bestaetigen(const QString& text) {
    return zeigen(Meldungsart::Bestaetigung, text, {Knopf::Ja, Knopf::Nein}) == Knopf::Ja;
}

void warnen(const QString& text) { zeigen(Meldungsart::Warnung, text, {Knopf::OK}); }

void informieren(const QString& text) { zeigen(Meldungsart::Information, text, {Knopf::OK}); }

}  // namespace zolmira
