// The upload and e-mail pages of a file's way out.
#include "verzendpaginas.h"

#include "app/ui/kit/knopiconen.h"
#include "app/ui/kit/schaal.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace club {

namespace {

// Positions at 96 pixels per inch: the rows 35 apart from the top, the label, the box, the button.
constexpr int RijAfstand = 35, EersteRij = 15, LabelX = 10, LabelBreedte = 120, VakX = 135, VakBreedte = 270,
              KnopX = 410, ActieX = 320, ActieBreedte = 120, ActieHoogte = 32, ActieMarge = 78;

// Fills one page from top to bottom. y_ is the top of the next row and moves down with each box
// made, so the order of the calls is the order on the screen, and Knop has to follow directly on
// the Rij it belongs to.
class Plaatser {
public:
    Plaatser(QWidget* pagina, const Schaal& schaal) : pagina_(pagina), S(schaal) {}

    // The next row: its label and its box (a memo down to `memoTot`), the box returned; nullptr and no
    // row when the row has no box.
    QWidget* Rij(const Verzendnamen::Rij& rij, const QString& tekst, int memoTot = 0)
    {
        if (!rij.vak)
            return nullptr;
        auto* l = new QLabel(tekst, pagina_);
        l->setObjectName(QString::fromLatin1(rij.label));
        l->setGeometry(S(LabelX), S(y_), S(LabelBreedte), S(24));
        QWidget* vak = nullptr;
        if (memoTot > 0) {
            auto* memo = new QPlainTextEdit(pagina_);
            // Otherwise Tab would put a tab character in the message and the tab order would end
            // in this box.
            memo->setTabChangesFocus(true);
            // The memo runs on to the right edge of the small buttons: 410 + 30 - 135 = 305 wide,
            // where a line edit is 270.
            memo->setGeometry(S(VakX), S(y_), S(KnopX + 30 - VakX), S(memoTot - y_));
            vak = memo;
        } else {
            vak = new QLineEdit(pagina_);
            vak->setGeometry(S(VakX), S(y_), S(VakBreedte), S(24));
        }
        vak->setObjectName(QString::fromLatin1(rij.vak));
        l->setBuddy(vak);
        // Rows start at 15, 50, 85 and so on. A memo also counts for 35 only, however high it is,
        // so it has to be the last row of its page.
        y_ += RijAfstand;
        return vak;
    }
    // The button beside the last row's box; nullptr when the row has none.
    QPushButton* Knop(const Verzendnamen::Rij& rij, QStyle::StandardPixmap icoon) const
    {
        if (!rij.vak || !rij.knop)
            return nullptr;
        auto* k = NieuweKnop(rij.knop, icoon);
        // Rij has already moved y_ to the next row, so one row is taken off again. The extra pixel
        // centres the button, 26 high, on the box of 24.
        k->setGeometry(S(KnopX), S(y_ - RijAfstand - 1), S(30), S(26));
        return k;
    }
    QPushButton* Actie(const char* naam, QStyle::StandardPixmap icoon, int hoogte) const
    {
        auto* k = NieuweKnop(naam, icoon);
        // Measured up from the height of the whole tab widget: with 378 the action stands at 300
        // and ends at 332.
        k->setGeometry(S(ActieX), S(hoogte - ActieMarge), S(ActieBreedte), S(ActieHoogte));
        return k;
    }
    int Y() const { return y_; }

private:
    QPushButton* NieuweKnop(const char* naam, QStyle::StandardPixmap icoon) const
    {
        auto* k = new QPushButton(pagina_);
        k->setObjectName(QString::fromLatin1(naam));
        k->setIcon(StandaardIcoon(pagina_, icoon));
        // In a dialog a push button is auto-default from the start and would take over Enter when
        // it has the focus; the default is left to ZetStandaardKnop.
        k->setAutoDefault(false);
        return k;
    }
    QWidget* pagina_;
    const Schaal S;
    int y_ = EersteRij;
};

} // namespace

TVerzendPaginas::TVerzendPaginas(QWidget* parent, const Verzendnamen& namen, int hoogte) : QTabWidget(parent)
{
    setObjectName(QStringLiteral("PageControl1"));
    const Schaal S(*this);
    // Both pages are made without a parent; addTab makes them the tab widget's own, which also
    // deletes them.
    WebsitePagina = new QWidget;
    WebsitePagina->setObjectName(QStringLiteral("TabSheet1"));
    EmailPagina = new QWidget;
    EmailPagina->setObjectName(QStringLiteral("TabSheet2"));
    addTab(WebsitePagina, QStringLiteral("&Website"));
    addTab(EmailPagina, QStringLiteral("&E-mail"));

    // The upload: the name on the server with its browse button where the dialog has one.
    Plaatser web(WebsitePagina, S);
    QWidget* gebruiker = web.Rij(namen.gebruiker, QStringLiteral("Gebruikersnaam:"));
    // Without `memoTot` Rij makes a QLineEdit, so the cast holds. The names must give this row a
    // box, because the next line uses it unchecked.
    auto* wachtwoord = static_cast<QLineEdit*>(web.Rij(namen.wachtwoord, QStringLiteral("Wachtwoord:")));
    wachtwoord->setEchoMode(QLineEdit::Password);
    QWidget* uploadnaam = web.Rij(namen.uploadnaam, QStringLiteral("Bestandsnaam:"));
    BladerUploadKnop = web.Knop(namen.uploadnaam, QStyle::SP_DirOpenIcon);
    QWidget* host = web.Rij(namen.host, QStringLiteral("FTP host adres:"));
    QWidget* map = web.Rij(namen.map, QStringLiteral("Directory:"));
    UploadKnop = web.Actie(namen.upload, QStyle::SP_ArrowUp, hoogte);

    Plaatser mail(EmailPagina, S);
    QWidget* naar = mail.Rij(namen.naar, QStringLiteral("Naar:"));
    KiesNaarKnop = mail.Knop(namen.naar, QStyle::SP_FileDialogContentsView);
    QWidget* kopie = mail.Rij(namen.kopie, QStringLiteral("BCC:"));
    KiesKopieKnop = mail.Knop(namen.kopie, QStyle::SP_FileDialogContentsView);
    QWidget* afzender = mail.Rij(namen.afzender, QStringLiteral("Afzender:"));
    QWidget* onderwerp = mail.Rij(namen.onderwerp, QStringLiteral("Onderwerp:"));
    QWidget* bijlagenaam = mail.Rij(namen.bijlagenaam, QStringLiteral("Bestandsnaam:"));
    BladerBijlageKnop = mail.Knop(namen.bijlagenaam, QStyle::SP_DirOpenIcon);
    // With a height of 378 the memo may reach 290, ten above the action. After five rows it starts
    // at 190 and is 100 high; each row the dialog leaves out makes it 35 higher.
    QWidget* bericht = mail.Rij(namen.bericht, QStringLiteral("Bericht:"), hoogte - ActieMarge - 10);
    VerstuurKnop = mail.Actie(namen.verstuur, QStyle::SP_ArrowRight, hoogte);

    // The tab order of each page: its boxes from the top, then its action.
    const auto keten = [](std::initializer_list<QWidget*> rij) {
        QWidget* vorige = nullptr;
        for (QWidget* w : rij) {
            // A row without a box is passed over, and its neighbours are linked to each other.
            if (!w)
                continue;
            if (vorige)
                setTabOrder(vorige, w);
            vorige = w;
        }
    };
    keten({gebruiker, wachtwoord, uploadnaam, host, map, UploadKnop});
    keten({naar, kopie, afzender, onderwerp, bijlagenaam, bericht, VerstuurKnop});

    // Every box over its field, found by its name below the pages.
    using W = WebsiteVelden;
    std::vector<Besturingsregel<W>> uploadRegels{Bestuur<&W::Gebruiker>(namen.gebruiker.vak),
                                                 Bestuur<&W::Wachtwoord>(namen.wachtwoord.vak)};
    // Without a box there is no name to look up, so the field gets no rule and Upload() returns it
    // with its default value. The attachment's name below works the same way.
    if (uploadnaam)
        uploadRegels.push_back(Bestuur<&W::Bestandsnaam>(namen.uploadnaam.vak));
    uploadRegels.push_back(Bestuur<&W::Host>(namen.host.vak));
    uploadRegels.push_back(Bestuur<&W::Directory>(namen.map.vak));
    upload_ = std::make_unique<Veldbesturing<W>>(*this, std::move(uploadRegels));
    using E = EmailVelden;
    std::vector<Besturingsregel<E>> mailRegels{Bestuur<&E::Naar>(namen.naar.vak), Bestuur<&E::CC>(namen.kopie.vak),
                                               Bestuur<&E::Afzender>(namen.afzender.vak), Bestuur<&E::Onderwerp>(namen.onderwerp.vak)};
    if (bijlagenaam)
        mailRegels.push_back(Bestuur<&E::Bestandsnaam>(namen.bijlagenaam.vak));
    mailRegels.push_back(Bestuur<&E::Bericht>(namen.bericht.vak));
    email_ = std::make_unique<Veldbesturing<E>>(*this, std::move(mailRegels));

    // Until the owner sets its own choices both answer as a cancel: the buttons then change
    // nothing, where calling an empty std::function would throw.
    KiesAdressen = [](const QString&) { return std::optional<QString>(); };
    Blader = [](const QString&) { return QString(); };
    // Captures `this` and not the function, so a KiesAdressen or Blader set after construction is
    // the one used at the click.
    const auto kiesVoor = [this](QWidget* vak) {
        auto* e = static_cast<QLineEdit*>(vak);
        if (const std::optional<QString> adressen = KiesAdressen(e->text()))
            e->setText(*adressen);
    };
    const auto bladerVoor = [this](QWidget* vak) {
        auto* e = static_cast<QLineEdit*>(vak);
        const QString gekozen = Blader(e->text());
        // An empty answer is a cancel and keeps the name; a chosen file is put in the box with its
        // full path.
        if (!gekozen.isEmpty())
            e->setText(QFileInfo(gekozen).absoluteFilePath());
    };
    // Knop gives a button only for a row that has a box, so a button that exists guarantees `vak`
    // is not null. The lambda copies the pointer, since the loop's own variable is gone by the
    // time of a click.
    for (auto [knop, vak] : {std::pair{KiesNaarKnop, naar}, {KiesKopieKnop, kopie}})
        if (knop)
            connect(knop, &QPushButton::clicked, this, [kiesVoor, vak = vak] { kiesVoor(vak); });
    for (auto [knop, vak] : {std::pair{BladerUploadKnop, uploadnaam}, {BladerBijlageKnop, bijlagenaam}})
        if (knop)
            connect(knop, &QPushButton::clicked, this, [bladerVoor, vak = vak] { bladerVoor(vak); });
    // Connected after the pages were added, so the first page coming to the front does not call
    // the slot; ToonWebsite sets the first default button.
    connect(this, &QTabWidget::currentChanged, this, &TVerzendPaginas::ZetStandaardKnop);
    setGeometry(0, 0, S(484), S(hoogte));
}

TVerzendPaginas::~TVerzendPaginas() = default;

void TVerzendPaginas::Toon(const WebsiteVelden& upload)
{
    VeldInvoer<WebsiteVelden> in;
    in.Vul(upload, upload_->Velden());
    upload_->Toon(in);
}

void TVerzendPaginas::Toon(const EmailVelden& email)
{
    VeldInvoer<EmailVelden> in;
    in.Vul(email, email_->Velden());
    email_->Toon(in);
}

namespace {

// The fields from the boxes: every box taken as it stands (a text field refuses nothing).
template <class R>
R LeesVelden(const Veldbesturing<R>& velden)
{
    // The default record gives `in` its start values, Lees puts the boxes' contents over them and
    // NeemOver carries the result into r. A field without a box therefore keeps its default.
    R r;
    VeldInvoer<R> in;
    in.Vul(r, velden.Velden());
    velden.Lees(in);
    NeemOver(in, r, Invoerregels{}, true);
    return r;
}

} // namespace

WebsiteVelden TVerzendPaginas::Upload() const
{
    return LeesVelden(*upload_);
}

EmailVelden TVerzendPaginas::Email() const
{
    return LeesVelden(*email_);
}

void TVerzendPaginas::ToonWebsite()
{
    setCurrentWidget(WebsitePagina);
    // Called directly because currentChanged stays silent when the website page is already in
    // front, as at the first show; neither action would then be the default.
    ZetStandaardKnop(currentIndex());
}

void TVerzendPaginas::ZetStandaardKnop(int pagina)
{
    // Enter in a line edit presses the dialog's default button, so the default has to move along
    // with the page in front.
    const bool website = widget(pagina) == WebsitePagina;
    UploadKnop->setDefault(website);
    VerstuurKnop->setDefault(!website);
}

} // namespace club
