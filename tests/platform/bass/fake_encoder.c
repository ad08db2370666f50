/* A stand-in for an external encoder, started by the encoder tests.
 *   fake_encoder copy <file> [extra...]  copies standard input into <file>; the extra
 *                                        arguments are written to <file>.args, one a line
 *   fake_encoder exit                    ends at once without reading
 *   fake_encoder stall                   never reads and sleeps until killed */
#include <stdio.h>
#include <string.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc >= 2 && strcmp(argv[1], "exit") == 0)
        return 0;
    if (argc >= 2 && strcmp(argv[1], "stall") == 0) {
        for (;;)
            pause();
    }
    if (argc < 3 || strcmp(argv[1], "copy") != 0)
        return 2;

    char argsPath[4096];
    snprintf(argsPath, sizeof argsPath, "%s.args", argv[2]);
    FILE* args = fopen(argsPath, "wb");
    if (!args)
        return 3;
    for (int i = 0; i < argc; ++i)
        fprintf(args, "%s\n", argv[i]);
    fclose(args);

    FILE* out = fopen(argv[2], "wb");
    if (!out)
        return 3;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, stdin)) > 0)
        fwrite(buffer, 1, n, out);
    fclose(out);
    return 0;
}
