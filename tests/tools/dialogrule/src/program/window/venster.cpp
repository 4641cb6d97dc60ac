// The main window is ui code too (this file is read, never built): it asks the shell on the program's
// state, never with the program's database.
void THoofdform::VulBoekingsItems()
{
    for (const BoekingsItem& item : BoekingsItems(programma_->db, programma_->sel.HuidigJaar)) // db handed on
        Voeg(item);
    for (const BoekingsItem& item : BoekingsItems(*programma_))
        Voeg(item);
}
