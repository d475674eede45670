#include "platform/Maus.h"

#include <QMouseEvent>

namespace zolmira {

std::optional<Maustaste> maustaste(const QMouseEvent& ereignis) {
    switch (ereignis.button()) {
        case Qt::LeftButton:
            return Maustaste::Links;
        case Qt::RightButton:
            return Maustaste::Rechts;
        case Qt::MiddleButton:
            return Maustaste::Mitte;
        default:
            return std::nullopt;
    }
}

Umschaltzustand umschaltzustand(const QMouseEvent& ereignis) {
    const struct {
        bool gehalten;
        Umschalt marke;
    } teile[] = {
        {ereignis.modifiers().testFlag(Qt::ShiftModifier), Umschalt::Umsch},
        {ereignis.modifiers().testFlag(Qt::AltModifier), Umschalt::Alt},
        {ereignis.modifiers().testFlag(Qt::ControlModifier), Umschalt::Strg},
        {ereignis.buttons().testFlag(Qt::LeftButton), Umschalt::Links},
        {ereignis.buttons().testFlag(Qt::RightButton), Umschalt::Rechts},
        {ereignis.buttons().testFlag(Qt::MiddleButton), Umschalt::Mitte},
        {ereignis.type() == QEvent::MouseButtonDblClick, Umschalt::Doppelt},
    };
    Umschaltzustand zustand;
    for (const auto& teil : teile) zustand.setFlag(teil.marke, teil.gehalten);
    return zustand;
}

}  // namespace zolmira
