object F: TForm
  object A: TNoSuchClass
  end
  object B: TEdit
    Text = 'open
