// The platform's own reports go to the user interface it implements.
void FoutMelding::Meld(const db::DbError& e) const { ui.message(MessageKind::Error, Tekst(e)); }
