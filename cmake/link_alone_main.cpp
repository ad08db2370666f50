// The entry of the link checks of cmake/MorvexModule.cmake: each links one floor's modules whole
// with only the floors below them, so a call upwards has nothing to resolve to. Never run.
int main()
{
    return 0;
}
