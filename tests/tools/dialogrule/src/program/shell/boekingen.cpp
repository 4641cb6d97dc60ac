// The shell is the window's core (this file is read, never built): it may hand the program's database on.
std::vector<BoekingsItem> BoekingsItems(Programma& p)
{
    return Items(DagboekNamen(p.db, p.sel.HuidigJaar));
}
