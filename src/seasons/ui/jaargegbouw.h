// What the pages of the season settings dialog are made of (jaargegdlg.cpp and the files of its
// pages): the rows that describe a page, and the dialog's own steps that make their controls and reach
// them by field. Its pages' files alone include it.
#pragma once

#include "jaargegdlg.h"

#include "app/state/programma.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/kit/veldbesturing.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace club {

// How a row of a page shows: the control of a field (its form by the field's kind), a field's choice
// among radio buttons, the box that shows a figure, a button, the check list of yes/no fields, the
// start and the end of a frame around rows.
enum class JaargegVorm { Veld, Keuzerondjes, Uitkomst, Knop, Vinklijst, Groep, GroepEind };
// What a page's button opens.
enum class JaargegKnop : int { Geen, Afwezigheidsredenen, TeamBordWaarden, Cyclusnamen };

template <class R>
struct JaargegRij {
    JaargegVorm vorm;
    const Field<R>* veld = nullptr; // the field its control edits
    int nr = 0;                     // the control's number in its name ("Edit57")
    int label = 0;                  // the number of its label, 0 for none
    const char* tekst = "";         // the label's built-in caption (beside a box: the tick's own)
    JaargegKnop actie = JaargegKnop::Geen;
    std::vector<const Field<R>*> items; // the check list's fields, item by item
    bool naast = false;                 // beside the control of the row before, in the column's third cell
};

// The rows' makers and what the pages' files share.
namespace jaargeg {

using G = TGroepgegRij;
using JR = TJaargeg;
using PR = TPoulegegRij;

template <auto M>
JaargegRij<RecordOf<M>> JgVeld(const char* tekst, int nr, int label = 0)
{
    return {JaargegVorm::Veld, &fieldOf<M>(), nr, label, tekst};
}
template <auto M>
JaargegRij<RecordOf<M>> JgKeuzerondjes(int nr)
{
    return {JaargegVorm::Keuzerondjes, &fieldOf<M>(), nr};
}
template <class R>
JaargegRij<R> JgUitkomst(const char* tekst, int nr, int label)
{
    return {JaargegVorm::Uitkomst, nullptr, nr, label, tekst};
}
template <class R>
JaargegRij<R> JgKnop(JaargegKnop actie, const char* tekst, int nr, int label = 0)
{
    return {JaargegVorm::Knop, nullptr, nr, label, tekst, actie};
}
template <class R>
JaargegRij<R> JgVinklijst(const char* tekst, int nr, int label, std::vector<const Field<R>*> items)
{
    return {JaargegVorm::Vinklijst, nullptr, nr, label, tekst, JaargegKnop::Geen, std::move(items)};
}
template <class R>
JaargegRij<R> JgGroep(const char* tekst, int nr)
{
    return {JaargegVorm::Groep, nullptr, nr, 0, tekst};
}
template <class R>
JaargegRij<R> JgGroepEind()
{
    return {JaargegVorm::GroepEind};
}
template <class R>
JaargegRij<R> JgNaast(JaargegRij<R> r)
{
    r.naast = true;
    return r;
}

// Locked season settings are never stored; their pages store nothing and ask nothing.
inline bool Vergrendeld(const Programma& p)
{
    return p.AlgemeneGegevens.JaargegVergrendeld;
}

} // namespace jaargeg

template <auto M>
TMyComboBox* TPagesJaarGegDlg::lijst() const
{
    return qobject_cast<TMyComboBox*>(competitie_->Besturing<M>());
}

template <auto M>
QCheckBox* TPagesJaarGegDlg::vink() const
{
    return qobject_cast<QCheckBox*>(competitie_->Besturing<M>());
}

template <auto M>
TRadioGroup* TPagesJaarGegDlg::radio() const
{
    return qobject_cast<TRadioGroup*>(competitie_->Besturing<M>());
}

template <auto M>
TMyComboBox* TPagesJaarGegDlg::seizoenLijst() const
{
    return qobject_cast<TMyComboBox*>(seizoen_->Besturing<M>());
}

template <auto M>
GeheelGetal TPagesJaarGegDlg::getal() const
{
    return LeesGeheelGetal(vak<M>()->text().trimmed());
}

template <auto M>
void TPagesJaarGegDlg::kies(int c) const
{
    TMyComboBox* l = lijst<M>();
    l->setCurrentIndex(std::max(0, l->findData(c)));
}

template <auto M>
void TPagesJaarGegDlg::zet(const QString& tekst) const
{
    vak<M>()->setText(tekst);
    vak<M>()->setModified(true);
}

template <class R>
QWidget* TPagesJaarGegDlg::maakBesturing(const JaargegRij<R>& r, QWidget* ouder, std::vector<Besturingsregel<R>>& tabel)
{
    switch (r.vorm) {
    case JaargegVorm::Veld: {
        QWidget* w = nullptr;
        if (r.veld->kind == FieldKind::YesNo) {
            // Beside a box a tick carries its caption itself, after it.
            auto* k = new QCheckBox(r.naast ? QString::fromUtf8(r.tekst) : QString(), ouder);
            k->setObjectName(QStringLiteral("CheckBox%1").arg(r.nr));
            if (r.naast)
                k->setLayoutDirection(Qt::RightToLeft);
            w = k;
        } else if (r.veld->kind == FieldKind::Choice) {
            w = benoemd::Keuze(ouder, r.nr, {});
        } else {
            QLineEdit* e = benoemd::Edit(ouder, r.nr);
            vakken_.push_back(e);
            w = e;
        }
        tabel.push_back(Bestuur(*r.veld, w));
        return w;
    }
    case JaargegVorm::Keuzerondjes: {
        auto* g = new TRadioGroup(ouder);
        g->setObjectName(QStringLiteral("RadioGroup%1").arg(r.nr));
        tabel.push_back(Bestuur(*r.veld, static_cast<QWidget*>(g)));
        return g;
    }
    case JaargegVorm::Uitkomst: {
        rondenPerCyclusVak = benoemd::Edit(ouder, r.nr);
        rondenPerCyclusVak->setReadOnly(true);
        vakken_.push_back(rondenPerCyclusVak);
        return rondenPerCyclusVak;
    }
    case JaargegVorm::Knop: {
        QPushButton* b = benoemd::Knop(ouder, r.nr, QStringLiteral("..."));
        verbindKnop(b, r.actie);
        return b;
    }
    case JaargegVorm::Vinklijst: {
        percentagesLijst = new TCheckListBox(ouder);
        percentagesLijst->setObjectName(QStringLiteral("CheckListBox%1").arg(r.nr));
        for (size_t i = 0; i < r.items.size(); ++i)
            tabel.push_back(Bestuur(*r.items[i], static_cast<QWidget*>(percentagesLijst), int(i)));
        return percentagesLijst;
    }
    case JaargegVorm::Groep:
    case JaargegVorm::GroepEind: break;
    }
    return nullptr;
}

template <class R>
QWidget* TPagesJaarGegDlg::bouwKolommen(const std::vector<std::vector<JaargegRij<R>>>& kolommen, QWidget* ouder,
                                        std::vector<Besturingsregel<R>>& tabel)
{
    auto* blok = new QWidget(ouder);
    auto* h = new QHBoxLayout(blok);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(10);
    for (const std::vector<JaargegRij<R>>& kolom : kolommen) {
        auto* kolomWidget = new QWidget(blok);
        auto* kv = new QVBoxLayout(kolomWidget);
        kv->setContentsMargins(0, 0, 0, 0);
        // The rows stand in a grid of label, control and what stands beside the control; a frame
        // starts a grid of its own.
        QWidget* doel = kolomWidget;
        QGridLayout* raster = nullptr;
        int rij = 0;
        auto nieuwRaster = [&](QVBoxLayout* vl) {
            raster = new QGridLayout();
            raster->setHorizontalSpacing(4);
            raster->setVerticalSpacing(3);
            raster->setColumnStretch(2, 1);
            vl->addLayout(raster);
            rij = 0;
        };
        nieuwRaster(kv);
        for (const JaargegRij<R>& r : kolom) {
            if (r.vorm == JaargegVorm::Groep) {
                auto* box = new QGroupBox(QString::fromUtf8(r.tekst), kolomWidget);
                box->setObjectName(QStringLiteral("GroupBox%1").arg(r.nr));
                kv->addWidget(box);
                auto* binnen = new QVBoxLayout(box);
                binnen->setContentsMargins(6, 4, 6, 4);
                nieuwRaster(binnen);
                doel = box;
                continue;
            }
            if (r.vorm == JaargegVorm::GroepEind) {
                doel = kolomWidget;
                nieuwRaster(kv);
                continue;
            }
            QWidget* veld = maakBesturing(r, doel, tabel);
            if (r.naast) {
                raster->addWidget(veld, rij - 1, 2, Qt::AlignLeft);
                if (auto* b = qobject_cast<QPushButton*>(veld))
                    b->setFixedWidth(25);
                continue;
            }
            // A name is wider than a number; a button shows "...".
            if (auto* e = qobject_cast<QLineEdit*>(veld)) {
                const bool naam = r.veld && r.veld->kind == FieldKind::Text && r.veld->length > 10;
                e->setMaximumWidth(naam ? 200 : 60);
                if (naam)
                    e->setMinimumWidth(150);
            } else if (auto* c = qobject_cast<TMyComboBox*>(veld)) {
                // As wide as its longest entry in the language shown, however narrow the window, so
                // that no entry is cut (the page scrolls instead).
                c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
                c->setSizePolicy(QSizePolicy::Fixed, c->sizePolicy().verticalPolicy());
            } else if (auto* b = qobject_cast<QPushButton*>(veld)) {
                b->setMaximumWidth(40);
            } else if (veld == percentagesLijst) {
                percentagesLijst->setMaximumHeight(7 * 17 + 6);
                percentagesLijst->setMinimumWidth(150);
            }
            if (r.vorm == JaargegVorm::Keuzerondjes) {
                raster->addWidget(veld, rij++, 0, 1, 3);
                continue;
            }
            QLabel* label = r.label ? maakLabel(r.label, r.tekst, doel, veld) : nullptr;
            if (label) {
                label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                // Long captions break over two lines rather than widen the page.
                label->setWordWrap(true);
                label->setMinimumWidth(std::min(label->fontMetrics().horizontalAdvance(label->text()) + 4, 135));
                label->setMaximumWidth(210);
            }
            if (r.vorm == JaargegVorm::Vinklijst && label) {
                label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
                raster->addWidget(label, rij++, 0, 1, 3);
                raster->addWidget(veld, rij++, 0, 1, 3);
                continue;
            }
            if (label)
                raster->addWidget(label, rij, 0);
            raster->addWidget(veld, rij, 1, Qt::AlignLeft);
            ++rij;
        }
        kv->addStretch(1);
        h->addWidget(kolomWidget, 0, Qt::AlignTop);
    }
    h->addStretch(1);
    return blok;
}

} // namespace club
