#include "gui/sheet/AssociationLogos.h"

#include "gui/widgets/Pictures.h"

#include <QGridLayout>
#include <QLabel>

AssociationLogos::AssociationLogos(QWidget *parent) : QWidget(parent)
{
    struct Logo {
        const char *initials;
        QColor colour;
        const char *caption;
    };
    const Logo logos[] = {
        {"AFAS", QColor(0, 84, 166), "Association Française des Auteurs de Sharewares"},
        {"RUSH", QColor(196, 40, 40), "Regroupement des Utilisateurs de Sharewares"},
        {"ES", QColor(0, 128, 64), "Europe Shareware"},
    };
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 6);
    int row = 0;
    for (const Logo &l : logos) {
        auto *picture = new QLabel;
        picture->setPixmap(Pictures::badge(QString::fromLatin1(l.initials), l.colour, 36));
        auto *caption = new QLabel(QString::fromUtf8(l.caption));
        QFont font = caption->font();
        font.setPixelSize(20);
        font.setBold(true);
        caption->setFont(font);
        caption->setWordWrap(true);
        grid->addWidget(picture, row, 0);
        grid->addWidget(caption, row, 1);
        ++row;
    }
    grid->setColumnStretch(1, 1);
}
