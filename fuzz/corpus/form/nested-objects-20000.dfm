object F: TForm
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
object TFrame
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
