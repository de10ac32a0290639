/*
 * Gives the designer C-linkage entry points; the registering happens in korvex::Register.
 */
#include "KorvexPackage.h"

#include "KXReg.h"

extern "C" {

const char *KorvexPackageDescription()
{
    return "TKorvex v1.5";
}

void KorvexPackageRegister()
{
    korvex::Register();
}

}
