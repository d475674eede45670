#pragma once

#include <QHash>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <filesystem>
#include <vector>

#include "engine/Kurvendefinition.h"
#include "files/Vorschauablage.h"

class QAction;
class QIcon;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTimer;

namespace zolmira {

// The catalogue overview: a tile for every entry of both catalogue menus, grouped under the
// menus' titles, each a small picture of the figure and its name as the menu shows it.
// "Suchen" narrows the tiles to the names that hold what is typed, letters compared without
// case. A double click, Enter or "Zeichnen" picks the current tile's entry, through the menu's
// own entry, so that the pick is the menu's in every step. Not modal; remembers its size.
//
// The pictures look as the pick would draw them in the main window, in its colours and with
// its leaves. They are drawn between events, as many as fit into a time slice at a time, the
// tiles that the filter shows first and those in sight before them; and kept in memory and on
// disk, under a key of the file's path, size and time and of the picture's look. A file that
// cannot be read or drawn gets a tile with an error mark and the error as its hint.
class TKatalogUebersicht : public QWidget {
    Q_OBJECT

  public:
    static constexpr int Bildbreite = 112;
    static constexpr int Bildhoehe = 112;
    // How long pictures are drawn before events are served again: short enough that typing
    // and scrolling do not wait.
    static constexpr int ZeitscheibeMs = 25;
    static constexpr const char* GroessenSchluessel = "Katalogansicht/Groesse";

    explicit TKatalogUebersicht(QWidget* eltern);
    ~TKatalogUebersicht() override;

    // Shows the window and raises it; every tile is checked again against its file and the
    // main window's colours, and drawn again where either changed.
    void oeffnen();

    // Handlers.
    void SuchenEditChange();
    void ZeichnenBtnClick();

    // Controls.
    QLabel* SuchenLabel;
    QLineEdit* SuchenEdit;
    QListWidget* Kacheln;
    QPushButton* ZeichnenBtn;
    // Draws the next pictures whenever events have been served.
    QTimer* Zeichenuhr;

    // Pictures drawn since the window was made, not those taken from memory or disk.
    int gezeichnet() const { return gezeichnet_; }
    // Whether every tile that the filter shows has its picture.
    bool fertig() const;

  protected:
    void changeEvent(QEvent* ereignis) override;
    // Esc closes the window, as it closes the program's boxes; the main window's Esc stays its
    // own.
    void keyPressEvent(QKeyEvent* ereignis) override;
    // A hidden window draws nothing; shown again, it goes on.
    void hideEvent(QHideEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;
    // Enter in the tiles picks; the cursor keys in "Suchen" move through the tiles; a new width
    // of the tiles' area widens the titles.
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

  private:
    struct Kachel {
        QAction* punkt;
        QString name;
        std::filesystem::path datei;
        QListWidgetItem* feld;
        // Not yet checked against its file and the look of this opening.
        bool offen = true;
    };
    // A catalogue's title and the range of its tiles.
    struct Gruppe {
        QListWidgetItem* titel;
        std::size_t von;
        std::size_t bis;
    };

    void kachelnAnlegen();
    QListWidgetItem* titelAnlegen(const QString& name);
    QListWidgetItem* kachelAnlegen(const QString& name, std::size_t nummer,
                                   const QIcon& platzhalter);
    // Takes over the main window's colours and leaves; a change puts every tile in line again.
    void aussehenUebernehmen();
    void allesNeuPruefen();
    void weiterzeichnen();
    // The next open tile that the filter shows, one in sight first; nullptr when none is.
    Kachel* naechsteOffene();
    void kachelFuellen(Kachel& kachel);
    bool ausDemZwischenspeicher(Kachel& kachel, const std::string& schluessel);
    void bildSetzen(Kachel& kachel, const QPixmap& bild);
    void fehlerSetzen(Kachel& kachel, const QString& hinweis);
    QPixmap hintergrundbild() const;
    void titelbreiteAnpassen();
    void waehlen(QListWidgetItem* feld);
    void groesseSichern();

    std::vector<Kachel> kacheln_;
    std::vector<Gruppe> gruppen_;
    // The colours and leaves of the pictures.
    Kurvendefinition aussehen_;
    Vorschauart art_;
    Vorschauablage ablage_{std::filesystem::path()};
    // The pictures drawn or read, by their keys.
    QHash<QString, QPixmap> bilder_;
    int gezeichnet_ = 0;
    bool angelegt_ = false;
    // Placed at the centre of the screen before its first showing only.
    bool angezeigt_ = false;
};

}  // namespace zolmira
