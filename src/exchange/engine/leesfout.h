// The one error of every exchange reader: what is wrong, on which line of the file and in which field,
// so that the user is told where a damaged file is damaged.
#pragma once

#include <QString>
#include <exception>

namespace club::uitwisseling {

// What a reader found wrong, for every exchange document alike. Each document's import turns it into
// its own message.
enum class LeesReden {
    GeenMarkering,      // the document's marker (tag form) or header line (fixed-column form) is missing
    AfgebrokenDocument, // the file ends before the document's closing marker
    OnleesbaarJaar,     // the season cannot be read
    AnderJaar,          // the season differs from the chosen one
    OngeldigGetal,      // a value that must be a whole number is none
    OngeldigeDatum,     // a date of the full length that is no date
    OngeldigBedrag,     // an amount that cannot be read exactly
    OngeldigePunten,    // points that cannot be read
    OngeldigeWaarde,    // a value outside what its field may hold (a code, a range)
    TeLang,             // a text longer than its field may hold (the fixed-column form: one that runs into the fields
                        // after it, which then read as other values)
    TeVeelDecimalen,    // an amount with more than two decimals: the books keep cents
    DubbeleSleutel,     // the same record twice in one document
    OnbekendeRegel,     // a line, section, record or field that belongs to no part of the document
    OnleesbareRegel,    // a line that reads as no line of its form (tag form: neither a lone tag nor a field
                        // ended on its line, or a closing tag of another name; fixed-column form: no separator)
    LeegBestand,        // the file holds nothing but white space
    OpenVeld,           // a field whose value does not end on its line with the field's own closing tag
    TekstNaVelden,      // fixed-column form: text past a line's last field (two lines run together, a record run into
                        // a section line); a federation file: a field past the file's columns
    RegelTeKort,        // fixed-column form: a line that ends before a field every line of its kind holds (a line
                        // broken off); a federation file: a line without a column the reader takes
    DubbelVeld,         // a field given twice in one record (one of the two values would be lost)
    OntbrekendTeam,     // a member names a competition team that the file does not hold
    AnderLedendeel,     // a second member document in the file that differs from the first
    // A document that reads but contradicts itself or this database; the field names the value.
    TweeKeerAnders,         // a member number given twice with other values (one of the two would be lost)
    AnderePersoonsgegevens, // one person under two member numbers with other names or data
    TeamTweeKeerAnders,     // a competition team number given twice with other values
    WachtendLid,            // a provisional member of the file's member document who waits for the season's own
    OnbekendLid,            // a member that neither the document nor this season holds
    OnbekendeCompetitie,    // a competition the document does not hold
    OnbekendClubteam,       // a club team the document does not hold
    OnbekendePoule,         // a poule the document does not hold
    RondeBuitenBereik,      // a round below 1 or beyond its competition's rounds
    TegenZichzelf,          // a game against oneself
    OnmogelijkeUitslag,     // a score that no result entry gives
    BordBuitenPoule,        // a board beyond its poule's boards
    // A number of the file (in `waarde`) that a row of another season holds here (`seizoen`): member and team
    // numbers, and the rows keyed by them, are found without their season, so taking it would take that
    // season's row.
    AnderSeizoensNummer,
    // A key of a competition document that is no whole number, each told in its own words (the field of
    // the fixed-column form is a position, which names no key).
    LidnummerGeenGetal,
    CompetitienummerGeenGetal,
    RondenummerGeenGetal,
    IndelingnummerGeenGetal,
    ItemHoofdmenuGeenGetal,
    ItemSleutelGeenGetal,
    RedennummerGeenGetal,
    WedstrijdtypeGeenGetal,
    PoulenummerGeenGetal,
    TeamnummerGeenGetal,
    BordnummerGeenGetal,
    // The federation's files (member file, member list, rating list), each told in its own words; the field
    // is the file's own column name or position.
    GeenLedenbestand,    // neither a member file nor a member list by its name
    GeenRatingbestand,   // neither a rating list nor a member list by its name
    GeenRelatienummer,   // no column of federation numbers
    GeenNaamkolom,       // no column of names
    GeenRatingkolom,     // a member list without its rating column
    OngeldigeRating,     // a rating that is no whole number
    OngeldigBondsnummer, // a federation number longer than its column or holding other characters than digits
    DubbelBondsnummer,   // a rating list names one federation number twice (`eerder`: the line that named it first)
    TeLangVeld,          // a field longer than any the register or a list holds
    GeenAchternaam,      // a member without a surname
};

struct LeesFout : std::exception {
    LeesReden reden;
    int regel = 0;  // line of the file, counted from 1 (0: the file as a whole)
    QString veld;   // the field's name as the document writes it (empty: the line as a whole)
    QString waarde; // what stood there, cut to a readable length
    int seizoen = 0; // AnderSeizoensNummer: the season the number belongs to here
    int eerder = 0;  // DubbelBondsnummer: the line that named the number first

    LeesFout(LeesReden r, int regelNr, QString veldNaam = {}, QString gelezen = {})
        : reden(r), regel(regelNr), veld(std::move(veldNaam)), waarde(gelezen.left(60))
    {
    }
    // A number of the file that a row of season `ander` holds here.
    static LeesFout VanAnderSeizoen(int regelNr, QString veldNaam, qint64 nummer, int ander)
    {
        LeesFout f(LeesReden::AnderSeizoensNummer, regelNr, std::move(veldNaam), QString::number(nummer));
        f.seizoen = ander;
        return f;
    }
    const char* what() const noexcept override { return "exchange file damaged"; }
    friend bool operator==(const LeesFout& a, const LeesFout& b)
    {
        return a.reden == b.reden && a.regel == b.regel && a.veld == b.veld && a.waarde == b.waarde && a.seizoen == b.seizoen
            && a.eerder == b.eerder;
    }
};

} // namespace club::uitwisseling
