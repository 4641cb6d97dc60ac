// The tag form of the exchange documents: the writer (one tag or field a line, two blanks of indentation
// a level, the marker with the version and general blocks) and the reader's line model (LeesTag and
// LeesItem, the skipping of white space between lines, the reading step over a whole file).
#pragma once

#include "conventies.h"
#include "leesfout.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <utility>
#include <vector>
#include <QStringList>
#include <QStringView>

namespace club::uitwisseling {

// Writes a tag document line by line. Values are encoded so that they read back as written: "&", "<"
// and ">", the control characters (a line end inside a remark), every character the code page cannot
// hold and the letter that would begin a UTF-8 sequence become "&#n;", which the reader turns back into
// the character.
class TagSchrijver {
public:
    // The marker line, the version block (Major, Minor, Fix) and the general block (Jaar, Taal).
    TagSchrijver(Soort soort, int jaar, int taal);
    // The same, with the document's further fields of the general block after Jaar and Taal (the
    // internal competition document's settings of the season), in their order.
    TagSchrijver(Soort soort, int jaar, int taal, const std::vector<std::pair<QString, QString>>& algemeen);
    // A writer of the file's bytes (Bestand) rather than of lines: every line goes straight into one
    // buffer in the code page, ended by CR LF, after `kop` (a file's bytes that stand before the document,
    // such as the member document at the head of a competition document).
    TagSchrijver(QByteArray kop, Soort soort, int jaar, int taal);

    void Open(const QString& naam);  // a lone opening tag; the next lines one level deeper
    void Sluit(const QString& naam); // a lone closing tag, one level back
    void Veld(const QString& naam, const QString& waarde);

    // Closes the marker and gives the lines; the writer is done after it.
    QStringList Regels();
    // Closes the marker and gives the file's bytes (what NaarBestand makes of the lines); the writer is
    // done after it.
    QByteArray Bestand();

private:
    void Kop(int jaar, int taal, const std::vector<std::pair<QString, QString>>& algemeen);
    QString Inspringing() const;
    void Tekst(QStringView tekst); // into the bytes, in the code page
    QString soortMarkering_;
    QStringList regels_;
    QByteArray bytes_;
    bool alsBytes_ = false;
    int niveau_ = 0;
};

// A value as the tag writer writes it. An accented letter that would begin a UTF-8 sequence with the
// symbols after it ("\u00c3\u00a9", "\u00ef\u00bb\u00bf") is coded as well, so that a document the writer makes
// never passes for UTF-8 and reads back as written.
QString CodeerTagWaarde(QStringView waarde);
// Whether CodeerTagWaarde gives the value back as it stands (nearly every value does).
bool TagWaardeOngewijzigd(QStringView waarde);

// The line model of every tag reader, positions counted from 1 as the documents' description counts
// them. LeesTag gives the name of the next tag from `index` and leaves `index` on its closing ">",
// raising `diep` for an opening and lowering it for a closing tag; without a tag before the line's last
// character it gives an empty name and leaves `index` at or past the end. LeesItem gives the value
// after the tag just read, up to the next "<" (the line's last character never belongs to a value),
// with "&#n;" turned into its character, and leaves `index` on that "<".
QString LeesTag(QStringView regel, int& index, int& diep);
QString LeesItem(QStringView regel, int& index);

// A value as it stands between a field's two tags, back to its text: "&#n;" turned into its character;
// control characters (NUL, BEL, ESC ..., also coded ones) left out, as no stored text holds them. LeesItem
// reads the same way.
QString DecodeerTagWaarde(QStringView waarde);

// The lines of a file as the readers take them: the first unchanged, every further one after the white
// space before it (empty lines and leading blanks) is skipped. Line numbers are those of the file.
class Regels {
public:
    explicit Regels(QString tekst);
    // The next line (the first one on the first call) where it stands in the text, valid while the text is;
    // false at the end of the file.
    bool Volgende(QStringView& regel);
    // The same, copied.
    bool Volgende(QString& regel);
    // Whether more than white space remains after the line just read.
    bool Meer() const;
    // The file's line number of the line just read (1 for the first).
    int Nummer() const { return nummer_; }

private:
    QString tekst_;
    qsizetype pos_ = 0;
    int nummer_ = 0;
    int lijnEinden_ = 0;
    bool eerste_ = true;
};

// One tag of a document as the reader meets it.
struct Tag {
    QString naam;
    bool sluitend = false;
    int diep = 0;  // the depth after the tag (a section's opening tag brings it to 2)
    int regel = 0; // the file's line number
};

// The same tag with its name where it stands in the document's text: valid while the reader is, and made
// for no tag (what a reader that converts its fields as they stand takes).
struct TagZicht {
    QStringView naam;
    bool sluitend = false;
    int diep = 0;
    int regel = 0;
};

// The reading step over a whole tag document: tag after tag, over the lines, with the depth kept.
class TagLezer {
public:
    explicit TagLezer(QString tekst);

    // The next tag; false when only white space remains. Inside the document (after ZoekMarkering found
    // its marker) a text between tags that is no field's value (after a closing tag, or before a line's
    // first tag) throws LeesFout(OnbekendeRegel) with its line.
    bool Volgende(Tag& tag);
    // The same, the name left where it stands.
    bool Volgende(TagZicht& tag);
    // The value of the field whose opening tag was just read (empty when that tag ended its line). A
    // field stands on one line: its value ends there with the field's own closing tag; one that does not
    // (a value broken over two lines, a closing tag missing or of another name) throws LeesFout(OpenVeld)
    // with the field's line and name, as no part of the value can be told for certain. When the line ends
    // with the closing tag the value is everything between the two tags, so that a text holding markup
    // ("<b>") is read whole and its tags do not count.
    QString Item();
    // The same value where it stands in the line (nearly every value: one without "&#n;", control characters or
    // markup), else decoded into the reader's own text; valid up to the reader's next step.
    QStringView ItemZicht();
    // Whether the value ItemZicht gave last stands in the document's text (valid while the reader is) rather than in
    // the reader's own decoded copy.
    bool ItemInTekst() const { return waarde_.isNull(); }

    // Reads tags up to the marker of `soort` (its line in `regel`); false when the file ends first. What
    // stands before the marker closes every tag it opens: a tag left open before it (an XML declaration)
    // or closed without being opened throws LeesFout(OnbekendeRegel) with that tag's line.
    bool ZoekMarkering(Soort soort, int* regel = nullptr);

    int Regel() const { return regels_.Nummer(); }
    int Diep() const { return diep_; }

private:
    // Tag name `naam` as a text, made once for each name a document uses.
    QString Naam(QStringView naam);

    Regels regels_;
    QStringView regel_; // the line being read, where it stands in regels_' text
    int index_ = 1;
    int diep_ = 0;
    bool heeftRegel_ = false;
    bool nieuweRegel_ = false;
    QStringView tagNaam_; // the tag just read, where it stands in the text, and its line
    int tagRegel_ = 0;
    // The names met, each with the one met after it last time (an index into namen_, -1 for none): a document's
    // records name their fields in the same order, so the next name is nearly always the one that followed before.
    struct BekendeNaam {
        QString naam;
        int volgende = -1;
    };
    std::vector<BekendeNaam> namen_;
    QHash<QStringView, int> plaatsen_; // where each name stands in namen_, keyed by its own text
    int vorige_ = -1;                  // the name of the tag just read in namen_ (-1: none kept)

    QString waarde_; // the value just read where it had to be decoded
    int sluitLengte_ = -1; // the length of the name of the closing tag that ends the line after the value just read (-1: none)

    bool binnen_ = false; // inside the document: text between its tags is checked
    int vrij_ = 0;        // the position from which the line must hold no text up to its next tag (0: none)
    void ControleerTussentekst() const;
};

} // namespace club::uitwisseling
