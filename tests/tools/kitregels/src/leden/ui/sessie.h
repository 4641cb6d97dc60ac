// Session dialogs, straight and through another, and a plain dialog; read, never built.
#pragma once
class TLidVorm : public TSessieDialoog {};
class TLidKeuze final : public TLidVorm {};
class TLijstVorm : public QDialog {};
