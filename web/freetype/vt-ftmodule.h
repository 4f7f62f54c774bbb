/* The FreeType modules the page needs (web/deps.sh builds FreeType with this list in place of
 * its own): TrueType fonts (the game's DejaVu Sans) with their own hinting (the TrueType
 * interpreter), and the anti-aliased rasteriser. The other font formats' drivers and renderers,
 * the auto-hinter (a hinted TrueType font never asks for it) and the PostScript glyph-name tables
 * (nothing asks a glyph's name) would only make the page's download larger. */
FT_USE_MODULE(FT_Driver_ClassRec, tt_driver_class)
FT_USE_MODULE(FT_Module_Class, sfnt_module_class)
FT_USE_MODULE(FT_Renderer_Class, ft_smooth_renderer_class)
