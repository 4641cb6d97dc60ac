// A planted file (never built): the lines marked "fout" make a member number out of bytes; the others do not.

struct Overname {
    int oud = 0;
    uitwisseling::leden::GelezenLidnummer gelezen;
};

void MaakNummers(const char* bytes, int n, Overname& o)
{
    const ToegekendLidnummer& nummer = *reinterpret_cast<const ToegekendLidnummer*>(&n); // fout: bytes
    auto& gelezen = reinterpret_cast<uitwisseling::leden::GelezenLidnummer&>(n); // fout: bytes
    std::optional<ToegekendLidnummer> toegekend = NieuwLidnummer(db, true);
    ToegekendLidnummer kopie = *toegekend;
    std::memcpy(&kopie, &n, sizeof n); // fout: bytes
    memmove(static_cast<void*>(&o.gelezen), bytes, 4); // fout: bytes
    std::memcpy(&o.oud, bytes, sizeof o.oud);
    const char* tekst = reinterpret_cast<const char*>(bytes);
    // reinterpret_cast<ToegekendLidnummer*>(&n) said in a comment, and "memcpy(&kopie, ...)" in a text
    Zeg(QStringLiteral("reinterpret_cast<GelezenLidnummer&>(n); memcpy(&kopie, bytes, 4)"));
}
