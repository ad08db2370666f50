/*
 * A shared library that is no plug-in: it exports none of the player's entry points. Copied
 * under plug-in names, it must be refused.
 */
__attribute__((visibility("default"))) int vxtest_NotAnEntryPoint(void)
{
    return 1;
}
